#ifndef TALVO_CALCULATORINFO_H
#define TALVO_CALCULATORINFO_H

#include <string>

namespace Talvo {

// Name and version of a calculator, as it was asked for.
class CalculatorInfo {
public:
    CalculatorInfo() {}
    CalculatorInfo(std::string name, std::string version)
        : mName(std::move(name)), mVersion(std::move(version)) {}

    std::string const& name() const { return mName; }
    std::string const& version() const { return mVersion; }

private:
    std::string mName;
    std::string mVersion;
};

} // namespace Talvo

#endif
