/*
 * Base calculator state: its info, its policy, the property keys it was given and owned clones of
 * its parameters. Parameters the caller omits are filled with the registry's defaults. Keys for
 * properties outside the given table are requested from the registry using the calculator's name,
 * version and current parameters.
 */
#include <Talvo/Calculator.h>

#include "Properties/PropertyRegistry.h"

#include <NexaBase/Any.h>
#include <NexaBase/Logging.h>
#include <NexaBase/ParameterList.h>
#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>

namespace Talvo {

Calculator::Calculator(const CalculatorInfo& info, const NexaBase::ParameterList* parameters,
    const std::map<std::string, PropertyKey>& keys, const CalculatorCreationPolicy& policy)
    : mInfo(info), mPolicy(policy), mKeys(keys)
{
    // Each value is cloned so that the calculator owns copies independent of the caller's list.
    if (parameters)
        for (const std::string& name : parameters->names())
            if (const NexaBase::Any* v = parameters->get(name))
                mParameters[name].reset(v->clone());
    // Defaults for every parameter the caller left out.
    if (const CalculatorEntry* e = PropertyRegistry::instance().calculatorEntry(info.name()))
        for (const auto& p : e->parameters)
            if (!mParameters.count(p.name))
                mParameters[p.name].reset(new NexaBase::ScalarAny<std::string>(p.text));
}

Calculator::~Calculator() { }

// The second argument is ignored; the base returns the property's own name.
std::string Calculator::resolveAliasName(const PropertyDescription& property, int) const
{
    return property.name();
}

PropertyKey Calculator::getMyPropertyKey(const std::string& name) const
{
    auto it = mKeys.find(name);
    if (it != mKeys.end())
        return it->second;
    // Without a calculator name no description can be formed, so an unlisted property throws.
    if (mInfo.name().empty())
        throw NexaBase::RuntimeException(
            "The calculator has no key for the property '" + name + "'");
    // A property the table does not list: the key of this calculator with
    // its parameter values.
    CalculatorDescription description(mInfo.name(), mInfo.version());
    for (const auto& p : mParameters)
        description.setParameter(p.first, *p.second);
    return PropertyRegistry::instance().getCalculablePropertyKey(name, description);
}

// Returns null for an unknown name. The value stays owned by the calculator.
NexaBase::Any* Calculator::getMyControlParameter(const std::string& name) const
{
    auto it = mParameters.find(name);
    return it == mParameters.end() ? nullptr : it->second.get();
}

NexaBase::Logging::Logger& Calculator::logger() const
{
    // The logger is named "talvo." followed by the calculator's name.
    return *NexaBase::Logging::LoggingManager::instance()->getLogger("talvo." + mInfo.name());
}

} // namespace Talvo
