#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace NexaBase {
class Any;
}

namespace Talvo {

// A calculator's name and version with its parameters, each a typed value
// starting at its default. Made by PropertyManager::createCalculatorDescription;
// callers change parameter values in place and then ask for property keys,
// which keep a snapshot of the values.
class CalculatorDescription
{
public:
    CalculatorDescription();
    CalculatorDescription(std::string name, std::string version);
    CalculatorDescription(const CalculatorDescription& other); // deep
    CalculatorDescription& operator=(const CalculatorDescription& other);
    ~CalculatorDescription();

    const std::string& name() const { return mName; }
    const std::string& version() const { return mVersion; }

    // The value holder of a parameter, or null when the calculator has no
    // parameter of that name. A text parameter is a
    // NexaBase::AnyDataHolder<std::string>.
    NexaBase::Any* getParameter(const std::string& name);
    const NexaBase::Any* getParameter(const std::string& name) const;
    // Adds or replaces a parameter (a copy of the value is kept).
    void setParameter(const std::string& name, const NexaBase::Any& value);
    std::vector<std::string> parameterNames() const;

private:
    std::string mName;
    std::string mVersion;
    std::map<std::string, std::unique_ptr<NexaBase::Any>> mParameters;
};

} // namespace Talvo
