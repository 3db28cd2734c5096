#include <CsrmlCalculators/CalcFingerprint.h>

#include "CsrmlCalculation.h"

#include <Talvo/RDKitMolecule.h>
#include <Talvo/Compound.h>

#include <NexaBase/VectorAny.h>

#include <GraphMol/RWMol.h>

namespace Talvo {

CalculatorSignature CalcFingerprint::signature()
{
    return {{{"CSRML_FILE", "", {}, true,
                [](const std::string& path) {
                    return CsrmlCalculation::fileProblem("CalcFingerprint", path);
                }}},
        {"M_FINGERPRINT"}};
}

CalcFingerprint::CalcFingerprint(const CalculatorInfo& info,
    const NexaBase::ParameterList* parameters, const std::map<std::string, PropertyKey>& keys,
    const CalculatorCreationPolicy& policy)
    : CompoundCalculator(info, parameters, keys, policy),
      mFingerprint(getMyPropertyKey("M_FINGERPRINT"))
{ }

CalcFingerprint::~CalcFingerprint() { }

void CalcFingerprint::calcForCompound(Compound& compound)
{
    const auto file = CsrmlCalculation::file(*this);
    const auto molecule = RDKitMolecule::build(compound, RDKitMolecule::ForMatching);
    // One bit per subgraph: a file of millions of subgraphs takes a few
    // hundred kilobytes per compound, not two heap values per subgraph.
    compound.setProperty(mFingerprint, new NexaBase::VectorAny(file->fingerprint(*molecule)));
}

} // namespace Talvo
