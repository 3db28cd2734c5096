#pragma once

#include <Talvo/CalculatorCreator.h>

#include <utility>

namespace Talvo {

// The creator of calculators of class T, built from the four arguments,
// with the signature of T's parameters and properties.
template<class T>
class CalculatorCreatorImpl : public CalculatorCreator
{
public:
    CalculatorCreatorImpl() = default;
    explicit CalculatorCreatorImpl(CalculatorSignature signature)
        : CalculatorCreator(std::move(signature))
    { }

    Calculator* operator()(const CalculatorInfo& info, const NexaBase::ParameterList* parameters,
        const std::map<std::string, PropertyKey>& keys,
        const CalculatorCreationPolicy& policy) const override
    {
        return new T(info, parameters, keys, policy);
    }
    ~CalculatorCreatorImpl() override { }
};

} // namespace Talvo
