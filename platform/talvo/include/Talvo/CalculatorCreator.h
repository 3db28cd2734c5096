#pragma once

#include <Talvo/CalculatorCreationPolicy.h>
#include <Talvo/CalculatorInfo.h>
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
    // parameters may be null; keys maps each property name the calculator
    // writes to the key it must store it under.
    virtual Calculator* operator()(const CalculatorInfo& info,
        const NexaBase::ParameterList* parameters, const std::map<std::string, PropertyKey>& keys,
        const CalculatorCreationPolicy& policy) const = 0;
    virtual ~CalculatorCreator();
};

} // namespace Talvo
