#pragma once

#include <string>

namespace Talvo {

// Name and version of a calculator, as it was asked for.
class CalculatorInfo
{
public:
    CalculatorInfo() { }
    CalculatorInfo(std::string name, std::string version)
        : mName(std::move(name)), mVersion(std::move(version))
    { }

    const std::string& name() const { return mName; }
    const std::string& version() const { return mVersion; }

private:
    std::string mName;
    std::string mVersion;
};

} // namespace Talvo
