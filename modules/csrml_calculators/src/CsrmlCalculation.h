#pragma once

#include <CSRML/CompiledFile.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace Talvo {

class Calculator;

// What the subgraph calculators share: their parameters and their file.
class CsrmlCalculation
{
public:
    // The text of a control parameter ("" when it has none).
    static std::string textParameter(const Calculator& calculator, const std::string& name);

    // The compiled file of the parameter "CSRML_FILE", from the file cache;
    // its warnings are logged once each time the file is read. Throws
    // Talvo::CalculationFailedException when the file cannot be read.
    static boost::shared_ptr<const CSRML::CompiledFile> file(const Calculator& calculator);
};

} // namespace Talvo
