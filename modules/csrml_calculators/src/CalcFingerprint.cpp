#include <CsrmlCalculators/CalcFingerprint.h>

#include "CsrmlCalculation.h"

#include <Talvo/RDKitMolecule.h>
#include <Talvo/Compound.h>

#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>

#include <GraphMol/RWMol.h>

#include <memory>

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
    std::unique_ptr<NexaBase::VectorAny> bits(
        new NexaBase::VectorAny(NexaBase::ScalarAny<bool>(false)));
    for (bool occurs : file->fingerprint(*molecule))
        bits->push_back(new NexaBase::ScalarAny<bool>(occurs));
    compound.setProperty(mFingerprint, bits.release());
}

} // namespace Talvo
