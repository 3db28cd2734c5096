/*
 * Builds an RDKit molecule from a compound, one atom per compound atom in order and one bond per
 * sigma system, taking aromaticity and bond order from calculable properties.
 */
#include "CompoundMolecule.h"

#include <Talvo/Compound.h>
#include <Talvo/PropertyManager.h>

#include <NexaBase/Any.h>

#include <GraphMol/RWMol.h>

namespace Talvo {

namespace {

struct Keys
{
    PropertyKey atomAromatic;
    PropertyKey bondAromatic;
    PropertyKey bondOrder;
};

const Keys& keys()
{
    // Initialised once on first use, thread-safely, so the keys are looked up a single time.
    static const Keys k = [] {
        PropertyManager& pm = PropertyManager::instance();
        return Keys{pm.getCalculablePropertyKey("A_AROMATIC", "", ""),
            pm.getCalculablePropertyKey("B_AROMATIC", "", ""),
            pm.getCalculablePropertyKey("B_BOORD", "", "")};
    }();
    return k;
}

} // namespace

std::unique_ptr<RDKit::RWMol> CompoundMolecule::build(const Compound& compound)
{
    const Keys& k = keys();
    auto mol = std::make_unique<RDKit::RWMol>();
    for (Atom* a : compound.atoms()) {
        auto* atom = new RDKit::Atom(a->element().atomicNumber());
        // No implicit hydrogens: only the compound's own atoms are in the molecule.
        atom->setNoImplicit(true);
        atom->setIsAromatic(a->getProperty(k.atomAromatic)->toBool());
        mol->addAtom(atom, false, true);
    }
    for (SigmaSys* b : compound.bonds()) {
        const bool aromatic = b->getProperty(k.bondAromatic)->toBool();
        RDKit::Bond::BondType type = RDKit::Bond::SINGLE;
        if (aromatic) {
            type = RDKit::Bond::AROMATIC;
        } else {
            // Any order other than 2 or 3, such as 1, stays SINGLE.
            switch (b->getProperty(k.bondOrder)->toInt()) {
            case 2:
                type = RDKit::Bond::DOUBLE;
                break;
            case 3:
                type = RDKit::Bond::TRIPLE;
                break;
            default:
                break;
            }
        }
        // addBond returns the new bond count, so the bond just added has index n - 1.
        const unsigned n = mol->addBond(b->firstAtom().index(), b->secondAtom().index(), type);
        if (aromatic)
            mol->getBondWithIdx(n - 1)->setIsAromatic(true);
    }
    return mol;
}

} // namespace Talvo
