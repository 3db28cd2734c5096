#ifndef TALVO_COMPOUNDCALCULATOR_H
#define TALVO_COMPOUNDCALCULATOR_H

#include <Talvo/Calculator.h>

namespace Talvo {

class Compound;

// A calculator of compound properties: _calculate hands the compound to
// calcForCompound. Asked for an object that is no compound, it throws
// NexaBase::WrongTypeException.
class CompoundCalculator : public Calculator {
public:
    using Calculator::Calculator;
    ~CompoundCalculator() override;

    void _calculate(ChemObj const& object, PropertyKey const& key) override;
    virtual void calcForCompound(Compound& compound) = 0;
};

} // namespace Talvo

#endif
