#pragma once

#include <Talvo/CalculatorSignature.h>
#include <Talvo/CompoundCalculator.h>

namespace Talvo {

// "CalcJOV": where one subgraph of a CSRML file occurs in a compound.
// Parameters "CSRML_FILE", the file's path, and "RULE", the subgraph's
// identifier. Writes "M_JOV_MATCHING_GROUPS", a
// NexaBase::ScalarAny<Talvo::GroupContainer> with one group per match with a
// distinct set of atoms; empty when the subgraph does not occur, is invalid
// or the file has no subgraph of that identifier. A file that cannot be read
// or holds no subgraph makes the calculation fail.
class CalcJOV : public CompoundCalculator
{
public:
    // The parameters with their defaults and the properties written, for
    // the creator that registers the calculator.
    static CalculatorSignature signature();

    CalcJOV(const CalculatorInfo& info, const NexaBase::ParameterList* parameters,
        const std::map<std::string, PropertyKey>& keys, const CalculatorCreationPolicy& policy);
    ~CalcJOV() override;

    void calcForCompound(Compound& compound) override;

private:
    PropertyKey mGroups;
};

} // namespace Talvo
