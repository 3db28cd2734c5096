#ifndef TALVO_CALCULATORCREATORIMPL_H
#define TALVO_CALCULATORCREATORIMPL_H

#include <Talvo/CalculatorCreator.h>

namespace Talvo {

// The creator of calculators of class T, built from the four arguments.
template <class T>
class CalculatorCreatorImpl : public CalculatorCreator {
public:
    Calculator* operator()(CalculatorInfo const& info, NexaBase::ParameterList const* parameters,
                           std::map<std::string, PropertyKey> const& keys,
                           CalculatorCreationPolicy const& policy) const override
    {
        return new T(info, parameters, keys, policy);
    }
    ~CalculatorCreatorImpl() override {}
};

} // namespace Talvo

#endif
