/*
 * A calculator description holds a name, a version and parameter values it owns as clones. Copying
 * goes through operator=, which clones every value, so two descriptions never share one.
 * setParameter likewise stores a clone of what it is given and replaces any earlier value of that
 * name.
 */
#include <Talvo/CalculatorDescription.h>

#include <NexaBase/Any.h>

namespace Talvo {

CalculatorDescription::CalculatorDescription() {}

CalculatorDescription::CalculatorDescription(std::string name, std::string version)
    : mName(std::move(name)), mVersion(std::move(version))
{
}

CalculatorDescription::CalculatorDescription(CalculatorDescription const& other)
{
    *this = other;
}

CalculatorDescription& CalculatorDescription::operator=(CalculatorDescription const& other)
{
    // Self-assignment is skipped, because clearing first would destroy the values about to be
    // cloned.
    if (this == &other)
        return *this;
    mName = other.mName;
    mVersion = other.mVersion;
    mParameters.clear();
    for (auto const& p : other.mParameters)
        mParameters[p.first].reset(p.second->clone());
    return *this;
}

CalculatorDescription::~CalculatorDescription() {}

NexaBase::Any* CalculatorDescription::getParameter(std::string const& name)
{
    auto it = mParameters.find(name);
    // Null when the parameter is unset; the pointer stays owned by the description.
    return it == mParameters.end() ? nullptr : it->second.get();
}

NexaBase::Any const* CalculatorDescription::getParameter(std::string const& name) const
{
    auto it = mParameters.find(name);
    return it == mParameters.end() ? nullptr : it->second.get();
}

void CalculatorDescription::setParameter(std::string const& name, NexaBase::Any const& value)
{
    mParameters[name].reset(value.clone());
}

std::vector<std::string> CalculatorDescription::parameterNames() const
{
    std::vector<std::string> names;
    for (auto const& p : mParameters)
        names.push_back(p.first);
    return names;
}

} // namespace Talvo
