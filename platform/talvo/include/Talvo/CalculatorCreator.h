#ifndef TALVO_CALCULATORCREATOR_H
#define TALVO_CALCULATORCREATOR_H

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
class CalculatorCreator {
public:
    // parameters may be null; keys maps each property name the calculator
    // writes to the key it must store it under.
    virtual Calculator* operator()(CalculatorInfo const& info, NexaBase::ParameterList const* parameters,
                                   std::map<std::string, PropertyKey> const& keys,
                                   CalculatorCreationPolicy const& policy) const = 0;
    virtual ~CalculatorCreator();
};

} // namespace Talvo

#endif
