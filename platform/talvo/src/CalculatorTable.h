#pragma once

// The calculators the library serves: their parameters with defaults and
// the properties each writes. The calculators themselves are registered
// with the property manager by their modules.

#include <string>
#include <vector>

namespace Talvo {

struct CalculatorParameterDefault
{
    const char* name;
    const char* text; // every parameter known here is a text
    // The values the calculator knows; empty when any text will do.
    std::vector<const char*> choices = {};
    // The text names a file the calculator reads.
    bool isFile = false;
};

struct CalculatorEntry
{
    const char* name;
    std::vector<CalculatorParameterDefault> parameters;
    std::vector<const char*> properties;
};

const std::vector<CalculatorEntry>& calculatorTable();
// The calculator that writes a property, or null.
const CalculatorEntry* calculatorForProperty(const std::string& property);
const CalculatorEntry* calculatorEntry(const std::string& name);

} // namespace Talvo
