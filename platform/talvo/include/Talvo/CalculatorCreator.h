#pragma once

#include <Talvo/CalculatorCreationPolicy.h>
#include <Talvo/CalculatorInfo.h>
#include <Talvo/CalculatorSignature.h>
#include <Talvo/PropertyKey.h>

#include <map>
#include <string>

namespace NexaBase {
class ParameterList;
}

namespace Talvo {

class Calculator;

// Makes calculators of one kind for the property manager, which owns the
// creator once it is registered. The caller of operator() owns the result.
class CalculatorCreator
{
public:
    // A creator without a signature makes calculators whose parameters have
    // no defaults and whose properties the manager does not know by name.
    CalculatorCreator() = default;
    explicit CalculatorCreator(CalculatorSignature signature);

    const CalculatorSignature& signature() const { return mSignature; }

    // parameters may be null; keys maps each property name the calculator
    // writes to the key it must store it under.
    virtual Calculator* operator()(const CalculatorInfo& info,
        const NexaBase::ParameterList* parameters, const std::map<std::string, PropertyKey>& keys,
        const CalculatorCreationPolicy& policy) const = 0;
    virtual ~CalculatorCreator();

private:
    CalculatorSignature mSignature;
};

} // namespace Talvo
