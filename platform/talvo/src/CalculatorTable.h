#pragma once

// Short forms of the property manager's answers about registered
// calculators, for the library's own sources. The calculators, their
// parameters' defaults and their properties come from the creators their
// modules register.

#include <Talvo/CalculatorSignature.h>
#include <Talvo/PropertyManager.h>

#include <string>

namespace Talvo {

// The calculator that writes a property, or null.
inline const CalculatorEntry* calculatorForProperty(const std::string& property)
{
    return PropertyManager::instance().calculatorForProperty(property);
}

inline const CalculatorEntry* calculatorEntry(const std::string& name)
{
    return PropertyManager::instance().calculatorEntry(name);
}

} // namespace Talvo
