/*
 * Computes, per compound, the atom groups matched by the subgraph named in RULE within the file
 * CSRML_FILE, and stores them as M_JOV_MATCHING_GROUPS. The file comes from the shared cache, and
 * the parameter check runs it through CsrmlCalculation::fileProblem.
 */
#include <CsrmlCalculators/CalcJOV.h>

#include "CsrmlCalculation.h"

#include <Talvo/RDKitMolecule.h>
#include <Talvo/Compound.h>
#include <Talvo/GroupContainer.h>

#include <NexaBase/ScalarAny.h>

#include <GraphMol/RWMol.h>

namespace Talvo {

CalculatorSignature CalcJOV::signature()
{
    return {{{"CSRML_FILE", "", {}, true,
                 [](const std::string& path) {
                     return CsrmlCalculation::fileProblem("CalcJOV", path);
                 }},
                {"RULE", ""}},
        {"M_JOV_MATCHING_GROUPS"}};
}

CalcJOV::CalcJOV(const CalculatorInfo& info, const NexaBase::ParameterList* parameters,
    const std::map<std::string, PropertyKey>& keys, const CalculatorCreationPolicy& policy)
    : CompoundCalculator(info, parameters, keys, policy),
      mGroups(getMyPropertyKey("M_JOV_MATCHING_GROUPS"))
{ }

CalcJOV::~CalcJOV() { }

void CalcJOV::calcForCompound(Compound& compound)
{
    // Throws when the file is missing or unreadable, so every compound fails.
    const auto file = CsrmlCalculation::file(*this);
    // A negative position means no subgraph answers to the rule; the compound then gets an empty
    // container, not a failure.
    const int position =
        file->document()->findSubgraph(CsrmlCalculation::textParameter(*this, "RULE"));
    GroupContainer groups;
    if (position >= 0) {
        const CSRML::SubgraphQuery query = file->query(static_cast<std::size_t>(position));
        if (query.canMatch()) {
            const auto molecule = RDKitMolecule::build(compound, RDKitMolecule::ForMatching);
            for (const std::vector<unsigned>& match : query.matches(*molecule)) {
                Group group;
                // Each match index is taken as the compound's atom index.
                for (unsigned index : match)
                    group.addAtom(compound.getAtomByIndex(index));
                groups.add(std::move(group));
            }
        }
    }
    compound.setProperty(mGroups, new NexaBase::ScalarAny<GroupContainer>(groups));
}

} // namespace Talvo
