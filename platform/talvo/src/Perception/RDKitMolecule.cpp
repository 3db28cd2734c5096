/*
 * Builds an RDKit molecule from a compound, adding atoms in the compound's order so that each bond
 * can be added between its atoms' compound indices. For matching, atoms get no implicit hydrogens,
 * and aromaticity and bond orders come from the calculated A_AROMATIC, B_AROMATIC and B_BOORD
 * properties. Otherwise the atom's charge, isotope and radicals and the bond's own order are
 * copied, and implicit hydrogens are allowed.
 */
#include <Talvo/RDKitMolecule.h>

#include <Talvo/Compound.h>
#include <Talvo/PropertyManager.h>

#include <NexaBase/Any.h>

#include <GraphMol/RWMol.h>

#include <algorithm>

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
    // The three keys are fetched once, on the first call, and then shared by every later build.
    static const Keys k = [] {
        PropertyManager& pm = PropertyManager::instance();
        return Keys{pm.getCalculablePropertyKey("A_AROMATIC", "", ""),
            pm.getCalculablePropertyKey("B_AROMATIC", "", ""),
            pm.getCalculablePropertyKey("B_BOORD", "", "")};
    }();
    return k;
}

// Any order other than 2 or 3 becomes SINGLE; for example, orders 0 and 4 both give a single bond.
RDKit::Bond::BondType bondType(int order)
{
    switch (order) {
    case 2:
        return RDKit::Bond::DOUBLE;
    case 3:
        return RDKit::Bond::TRIPLE;
    default:
        return RDKit::Bond::SINGLE;
    }
}

} // namespace

std::unique_ptr<RDKit::RWMol> RDKitMolecule::build(const Compound& compound, Use use)
{
    const bool matching = use == ForMatching;
    auto mol = std::make_unique<RDKit::RWMol>();
    for (const Atom* a : compound.atoms()) {
        auto* atom = new RDKit::Atom(a->element().atomicNumber());
        if (matching) {
            atom->setNoImplicit(true);
            atom->setIsAromatic(a->getProperty(keys().atomAromatic)->toBool());
        } else {
            atom->setFormalCharge(a->mCharge);
            if (a->mIsotope > 0)
                atom->setIsotope(static_cast<unsigned>(a->mIsotope));
            // A negative radical count is clamped to 0 before the unsigned cast.
            atom->setNumRadicalElectrons(static_cast<unsigned>(std::max(0, a->mRadicals)));
            atom->setNoImplicit(false);
        }
        // The last argument hands the new Atom to the molecule, which then owns it.
        mol->addAtom(atom, !matching, true);
    }
    for (const SigmaSys* b : compound.bonds()) {
        const bool aromatic = matching && b->getProperty(keys().bondAromatic)->toBool();
        const int order = matching ? b->getProperty(keys().bondOrder)->toInt() : b->mOrder;
        // addBond returns the molecule's new bond count, so the new bond's index is n - 1.
        const unsigned n = mol->addBond(b->firstAtom().index(), b->secondAtom().index(),
            aromatic ? RDKit::Bond::AROMATIC : bondType(order));
        // The AROMATIC bond type alone does not set the bond's aromatic flag, so it is set here as
        // well.
        if (aromatic)
            mol->getBondWithIdx(n - 1)->setIsAromatic(true);
    }
    return mol;
}

} // namespace Talvo
