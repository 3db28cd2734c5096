#pragma once

#include <Talvo/CalculatorCreator.h>

namespace Talvo {

// The creator of calculators of class T, built from the four arguments.
template<class T>
class CalculatorCreatorImpl : public CalculatorCreator
{
public:
    Calculator* operator()(const CalculatorInfo& info, const NexaBase::ParameterList* parameters,
        const std::map<std::string, PropertyKey>& keys,
        const CalculatorCreationPolicy& policy) const override
    {
        return new T(info, parameters, keys, policy);
    }
    ~CalculatorCreatorImpl() override { }
};

} // namespace Talvo
