/*
 * A calculator keeps its info, creation policy, property-key map and its own clones of its control
 * parameters. The constructor fills the parameters first from the caller's list, then from the
 * registered entry's defaults as string values. getMyPropertyKey looks a name up in the key map;
 * otherwise it builds a CalculatorDescription from the name, the version and those parameters and
 * asks the PropertyManager for a key.
 */
#include <Talvo/Calculator.h>

#include <Talvo/PropertyManager.h>

#include "CalculatorTable.h"

#include <NexaBase/Any.h>
#include <NexaBase/Logging.h>
#include <NexaBase/ParameterList.h>
#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>

namespace Talvo {

Calculator::Calculator(CalculatorInfo const& info, NexaBase::ParameterList const* parameters,
                       std::map<std::string, PropertyKey> const& keys, CalculatorCreationPolicy const& policy)
    : mInfo(info), mPolicy(policy), mKeys(keys)
{
    // Each given value is cloned, so the calculator owns its copies; a name whose get() gives null
    // is skipped and may then take its default below.
    if (parameters)
        for (std::string const& name : parameters->names())
            if (NexaBase::Any const* v = parameters->get(name))
                mParameters[name].reset(v->clone());
    // Defaults for every parameter the caller left out.
    if (CalculatorEntry const* e = calculatorEntry(info.name()))
        for (auto const& p : e->parameters)
            if (!mParameters.count(p.name))
                mParameters[p.name].reset(new NexaBase::ScalarAny<std::string>(p.text));
}

Calculator::~Calculator() {}

std::string Calculator::resolveAliasName(PropertyDescription const& property, int) const
{
    return property.name();
}

PropertyKey Calculator::getMyPropertyKey(std::string const& name) const
{
    auto it = mKeys.find(name);
    if (it != mKeys.end())
        return it->second;
    // Without a calculator name no description can be built, so a property missing from the key
    // map is an error.
    if (mInfo.name().empty())
        throw NexaBase::RuntimeException("The calculator has no key for the property '" + name + "'");
    // A property the table does not list: the key of this calculator with
    // its parameter values.
    CalculatorDescription description(mInfo.name(), mInfo.version());
    for (auto const& p : mParameters)
        description.setParameter(p.first, *p.second);
    return PropertyManager::instance().getCalculablePropertyKey(name, description);
}

NexaBase::Any* Calculator::getMyControlParameter(std::string const& name) const
{
    auto it = mParameters.find(name);
    // Null for an unknown name; the pointer stays owned by mParameters and lives as long as this
    // calculator.
    return it == mParameters.end() ? nullptr : it->second.get();
}

NexaBase::Logging::Logger& Calculator::logger() const
{
    // The logger is named after the calculator, so CalcJOV logs to "talvo.CalcJOV".
    return *NexaBase::Logging::LoggingManager::instance()->getLogger("talvo." + mInfo.name());
}

} // namespace Talvo
