#ifndef TALVO_SRC_CALCULATORTABLE_H
#define TALVO_SRC_CALCULATORTABLE_H

// The calculators the library serves: their parameters with defaults and
// the properties each writes. The calculators themselves are registered
// with the property manager by their modules.

#include <string>
#include <vector>

namespace Talvo {

struct CalculatorParameterDefault {
    const char* name;
    const char* text;  // every parameter known here is a text
};

struct CalculatorEntry {
    const char* name;
    std::vector<CalculatorParameterDefault> parameters;
    std::vector<const char*> properties;
};

std::vector<CalculatorEntry> const& calculatorTable();
// The calculator that writes a property, or null.
CalculatorEntry const* calculatorForProperty(std::string const& property);
CalculatorEntry const* calculatorEntry(std::string const& name);

} // namespace Talvo

#endif
