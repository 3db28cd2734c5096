#pragma once

#include <CSRML/CompiledFile.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace NexaBase::Logging {
class Logger;
}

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

    // Why the calculator of the name cannot use the CSRML file at the path
    // (the reader's sentence), or "" when it can. Goes through the file
    // cache, so the calculations that follow do not read the file again;
    // the warnings of a file read now are logged as file() logs them.
    static std::string fileProblem(const std::string& calculatorName, const std::string& path);

private:
    // The file from the cache, its warnings logged when this call read it;
    // null with error set when it cannot be used.
    static boost::shared_ptr<const CSRML::CompiledFile> cachedFile(
        NexaBase::Logging::Logger& logger, const std::string& path, std::string& error);
};

} // namespace Talvo
