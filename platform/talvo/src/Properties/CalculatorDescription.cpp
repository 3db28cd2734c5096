/*
 * A calculator description: a name, a version and a map of owned parameter values. Copying clones
 * every value, so a copy shares no value with its source.
 */
#include <Talvo/CalculatorDescription.h>

#include <NexaBase/Any.h>

namespace Talvo {

CalculatorDescription::CalculatorDescription() { }

CalculatorDescription::CalculatorDescription(std::string name, std::string version)
    : mName(std::move(name)), mVersion(std::move(version))
{ }

// Members are default-constructed and then filled by assignment.
CalculatorDescription::CalculatorDescription(const CalculatorDescription& other)
{
    *this = other;
}

CalculatorDescription& CalculatorDescription::operator=(const CalculatorDescription& other)
{
    // Without this check, clear() would destroy the values before they could be cloned.
    if (this == &other)
        return *this;
    mName = other.mName;
    mVersion = other.mVersion;
    mParameters.clear();
    for (const auto& p : other.mParameters)
        mParameters[p.first].reset(p.second->clone());
    return *this;
}

CalculatorDescription::~CalculatorDescription() { }

NexaBase::Any* CalculatorDescription::getParameter(const std::string& name)
{
    auto it = mParameters.find(name);
    return it == mParameters.end() ? nullptr : it->second.get();
}

const NexaBase::Any* CalculatorDescription::getParameter(const std::string& name) const
{
    auto it = mParameters.find(name);
    return it == mParameters.end() ? nullptr : it->second.get();
}

// Any earlier value under the name is replaced, and the caller keeps its own value.
void CalculatorDescription::setParameter(const std::string& name, const NexaBase::Any& value)
{
    mParameters[name].reset(value.clone());
}

std::vector<std::string> CalculatorDescription::parameterNames() const
{
    std::vector<std::string> names;
    for (const auto& p : mParameters)
        names.push_back(p.first);
    return names;
}

} // namespace Talvo
