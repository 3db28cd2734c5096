#pragma once

#include <Talvo/CalculatorSignature.h>
#include <Talvo/CompoundCalculator.h>

namespace Talvo {

// "CalcFingerprint": which subgraphs of a CSRML file occur in a compound.
// Parameter "CSRML_FILE", the file's path. Writes "M_FINGERPRINT", a
// NexaBase::VectorAny of NexaBase::ScalarAny<bool>, one element per subgraph
// in file order (an invalid subgraph gives false), held as bits
// (NexaBase::VectorAny::bits()). A file that cannot be
// read or holds no subgraph makes the calculation fail.
class CalcFingerprint : public CompoundCalculator
{
public:
    // The parameters with their defaults and the properties written, for
    // the creator that registers the calculator.
    static CalculatorSignature signature();

    CalcFingerprint(const CalculatorInfo& info, const NexaBase::ParameterList* parameters,
        const std::map<std::string, PropertyKey>& keys, const CalculatorCreationPolicy& policy);
    ~CalcFingerprint() override;

    void calcForCompound(Compound& compound) override;

private:
    PropertyKey mFingerprint;
};

} // namespace Talvo
