#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Talvo {

// A parameter a calculator reads, with its default text.
struct CalculatorParameterDefault
{
    std::string name;
    std::string text; // every parameter described here is a text
    // The values the calculator knows; empty when any text will do.
    std::vector<std::string> choices = {};
    // The text names a file the calculator reads.
    bool isFile = false;
    // For a file: why the calculator cannot use the readable file at the
    // path (a sentence), or "" when it can. Unset when any readable file
    // will do. Lets a caller refuse the file before the first record.
    std::function<std::string(const std::string& path)> fileProblem = {};
};

// What a calculator's creator says about the calculators it makes: their
// parameters with defaults and the properties they write. The module that
// brings a calculator owns this knowledge; the property manager learns it
// when the creator is registered.
struct CalculatorSignature
{
    std::vector<CalculatorParameterDefault> parameters;
    std::vector<std::string> properties;
};

// A registered calculator: its name and its creator's signature.
struct CalculatorEntry : CalculatorSignature
{
    std::string name;
};

} // namespace Talvo
