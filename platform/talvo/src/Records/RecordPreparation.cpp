#include "Records/RecordPreparation.h"

#include "Toolkit/RDKitLogs.h"
#include "Records/RecordLimits.h"
#include "Perception/RecordStereo.h"
#include "Perception/RingPerception.h"
#include "Perception/RingSystems.h"

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SanitException.h>

#include <cstddef>

namespace Talvo {

void RecordPreparation::checkReadable(RDKit::RWMol& mol)
{
    using namespace RDKit;
    RDKitLogs::silence();
    // Ring finding (in sanitizing, Kekule assignment and below) grows fast
    // with the size of a ring system, so that is bounded before.
    if (mol.getNumAtoms() > RecordLimits::LargeRingSystemAtoms) {
        std::vector<RingSystems::Edge> edges;
        edges.reserve(mol.getNumBonds());
        for (const RDKit::Bond* b : mol.bonds())
            edges.emplace_back(b->getBeginAtomIdx(), b->getEndAtomIdx());
        RecordLimits::checkRingSystems(RingSystems::find(mol.getNumAtoms(), edges));
    }
    // An aromatic atom without a bond is in no ring; RDKit's Kekule step
    // would stop at a precondition of its ring search instead of saying so.
    for (const RDKit::Atom* a : mol.atoms())
        if (a->getIsAromatic() && a->getDegree() == 0)
            throw AtomKekulizeException("non-ring atom marked aromatic", a->getIdx());
    if (RingPerception::wholeIsCheap(mol)) {
        unsigned failed = 0;
        unsigned ops = MolOps::SANITIZE_ALL ^ MolOps::SANITIZE_SYMMRINGS ^
            MolOps::SANITIZE_SETAROMATICITY ^ MolOps::SANITIZE_SETCONJUGATION ^
            MolOps::SANITIZE_SETHYBRIDIZATION ^ MolOps::SANITIZE_CLEANUPCHIRALITY;
        MolOps::sanitizeMol(mol, failed, ops);
    } else {
        // The same steps as sanitizing, the rings found one ring system at a
        // time before the Kekule assignment takes them (sanitizing would
        // drop them and search the whole molecule).
        mol.clearComputedProps();
        MolOps::cleanUp(mol);
        mol.updatePropertyCache(true);
        RingPerception::findRings(mol);
        MolOps::Kekulize(mol);
        MolOps::assignRadicals(mol);
        MolOps::adjustHs(mol);
        mol.updatePropertyCache(true);
    }
    // Each hydrogen becomes an atom in the build: a few bracket atoms can
    // ask for any number of them.
    std::size_t withHydrogens = mol.getNumAtoms();
    for (const RDKit::Atom* a : mol.atoms())
        withHydrogens += a->getTotalNumHs(false);
    RecordLimits::checkWithHydrogens(withHydrogens);
}

void RecordPreparation::prepare(RDKit::RWMol& mol, std::vector<int>& orders)
{
    using namespace RDKit;
    checkReadable(mol);
    if (!mol.getRingInfo()->isInitialized())
        RingPerception::findRings(mol);
    // Bonds are visited by iteration: looking one up by its index walks the
    // bond list, which would make the build quadratic in the bond count.
    orders.assign(mol.getNumBonds(), 1);
    for (const RDKit::Bond* b : mol.bonds())
        orders[b->getIdx()] = kekuleOrder(b);
    MolOps::setAromaticity(mol);
    MolOps::setHybridization(mol);
    RecordStereo::perceive(mol);
}

int RecordPreparation::kekuleOrder(const RDKit::Bond* bond)
{
    switch (bond->getBondType()) {
    case RDKit::Bond::DOUBLE:
        return 2;
    case RDKit::Bond::TRIPLE:
        return 3;
    default:
        return 1;
    }
}

} // namespace Talvo
