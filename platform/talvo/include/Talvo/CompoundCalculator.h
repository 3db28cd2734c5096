#pragma once

#include <Talvo/Calculator.h>

namespace Talvo {

class Compound;

// A calculator of compound properties: _calculate hands the compound to
// calcForCompound. Asked for an object that is no compound, it throws
// NexaBase::WrongTypeException.
class CompoundCalculator : public Calculator
{
public:
    using Calculator::Calculator;
    ~CompoundCalculator() override;

    void _calculate(const ChemObj& object, const PropertyKey& key) override;
    virtual void calcForCompound(Compound& compound) = 0;
};

} // namespace Talvo
