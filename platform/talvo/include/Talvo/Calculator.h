#pragma once

#include <Talvo/CalculatorCreationPolicy.h>
#include <Talvo/CalculatorInfo.h>
#include <Talvo/PropertyDescription.h>
#include <Talvo/PropertyKey.h>

#include <map>
#include <memory>
#include <string>

namespace NexaBase {
class Any;
class ParameterList;
namespace Logging {
class Logger;
}
} // namespace NexaBase

namespace Talvo {

class ChemObj;

// Base of the calculators that the property manager runs to compute a
// calculable property. A calculator is made for one set of parameter values
// and may be called for many objects, from several threads: it keeps no
// state between calls.
class Calculator
{
public:
    Calculator(const CalculatorInfo& info, const NexaBase::ParameterList* parameters,
        const std::map<std::string, PropertyKey>& keys, const CalculatorCreationPolicy& policy);
    virtual ~Calculator();

    // The name under which a property is known to the calculator; here the
    // property's own name.
    virtual std::string resolveAliasName(const PropertyDescription& property, int index) const;
    // Computes the property of the key and stores it on the object (and any
    // further property the calculator writes).
    virtual void _calculate(const ChemObj& object, const PropertyKey& key) = 0;

    // The key under which this calculator stores a property of that name.
    // Throws NexaBase::RuntimeException for a name it has no key for.
    PropertyKey getMyPropertyKey(const std::string& name) const;
    // The value of a control parameter: the value given for the key, else
    // the calculator's default. Null only for a parameter the calculator does
    // not have.
    NexaBase::Any* getMyControlParameter(const std::string& name) const;
    // The chemistry library's logger.
    NexaBase::Logging::Logger& logger() const;

    const CalculatorInfo& info() const { return mInfo; }
    const CalculatorCreationPolicy& policy() const { return mPolicy; }

private:
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    CalculatorInfo mInfo;
    CalculatorCreationPolicy mPolicy;
    std::map<std::string, PropertyKey> mKeys;
    std::map<std::string, std::unique_ptr<NexaBase::Any>> mParameters;
};

} // namespace Talvo
