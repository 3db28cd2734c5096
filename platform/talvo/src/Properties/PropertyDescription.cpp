/*
 * Holds a property's name, calculator, version, parameters and id. Looking up an unknown parameter
 * returns null, and a value that is found stays owned by the description.
 */
#include <Talvo/PropertyDescription.h>

namespace Talvo {

PropertyDescription::PropertyDescription(std::string name, std::string calculator,
    std::string version, Parameters parameters, unsigned id)
    : mName(std::move(name)),
      mCalculator(std::move(calculator)),
      mVersion(std::move(version)),
      mParameters(std::move(parameters)),
      mId(id)
{ }

const NexaBase::Any* PropertyDescription::parameter(const std::string& name) const
{
    auto it = mParameters.find(name);
    return it == mParameters.end() ? nullptr : it->second.get();
}

} // namespace Talvo
