/*
 * Finds the smallest set of smallest rings in one of two ways. When the estimated work is small,
 * RDKit's findSSSR runs on the whole molecule. Otherwise RingSystems::find splits the bonds into
 * ring systems. Each system is rebuilt as a small molecule of single bonds and searched on its
 * own. Its rings are mapped back to whole-molecule atom and bond indices, and they replace the
 * molecule's ring information. Bonds of type ZERO are treated as absent throughout.
 */
#include "Perception/RingPerception.h"

#include "Perception/RingSystems.h"

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Talvo {

namespace {

// Rings times atoms below which the whole molecule is searched at once:
// some milliseconds, and far above any drug-like record.
const std::size_t CheapWork = 250000;

// Only a ZERO bond is kept off rings; every other bond type may lie on one.
bool onRings(const RDKit::Bond* bond)
{
    return bond->getBondType() != RDKit::Bond::ZERO;
}

} // namespace

bool RingPerception::wholeIsCheap(const RDKit::ROMol& mol)
{
    std::size_t bonds = 0;
    for (const RDKit::Bond* b : mol.bonds())
        bonds += onRings(b);
    // Rings are at most bonds - atoms + fragments; one fragment counted.
    const std::size_t atoms = mol.getNumAtoms();
    // This is bonds - atoms + 1, floored at 0 so the unsigned value cannot wrap. For example, 600
    // atoms and 700 bonds give 101 rings, and 101 * 600 = 60,600 is under the limit, so the
    // molecule counts as cheap.
    const std::size_t rings = bonds + 1 > atoms ? bonds + 1 - atoms : 0;
    return rings * atoms <= CheapWork;
}

void RingPerception::findRings(const RDKit::ROMol& mol)
{
    using namespace RDKit;
    if (wholeIsCheap(mol)) {
        MolOps::findSSSR(mol);
        return;
    }
    // Edge i must stay bond i, so a zero bond becomes a self-loop on its begin atom, which
    // RingSystems::find ignores.
    std::vector<RingSystems::Edge> edges;
    edges.reserve(mol.getNumBonds());
    std::vector<const Bond*> bonds;
    bonds.reserve(mol.getNumBonds());
    for (const Bond* b : mol.bonds()) {
        bonds.push_back(b);
        if (onRings(b))
            edges.emplace_back(b->getBeginAtomIdx(), b->getEndAtomIdx());
        else
            edges.emplace_back(b->getBeginAtomIdx(), b->getBeginAtomIdx());
    }
    const RingSystems::Systems systems = RingSystems::find(mol.getNumAtoms(), edges);

    // Each ring system as a molecule of its own, its atoms and bonds in the
    // order they have in the whole.
    std::vector<std::vector<unsigned>> systemBonds(systems.nodes.size());
    // Each system's bonds are listed in ascending whole-molecule index.
    for (std::size_t i = 0; i < bonds.size(); ++i)
        if (systems.ofEdge[i] != RingSystems::None)
            systemBonds[systems.ofEdge[i]].push_back(unsigned(i));
    // local maps a whole-molecule atom to its index in the current part. -1 means the atom is
    // unseen, and entries are reset after each system.
    std::vector<int> local(mol.getNumAtoms(), -1);
    std::vector<std::vector<int>> atomRings, bondRings;
    for (const std::vector<unsigned>& inSystem : systemBonds) {
        std::vector<unsigned> atoms;
        for (unsigned i : inSystem)
            for (unsigned a : {bonds[i]->getBeginAtomIdx(), bonds[i]->getEndAtomIdx()})
                if (local[a] < 0) {
                    // 0 only marks the atom as seen; its real part index is set after the sort.
                    local[a] = 0;
                    atoms.push_back(a);
                }
        // Sorting keeps the part's atoms in their whole-molecule order.
        std::sort(atoms.begin(), atoms.end());
        RWMol part;
        for (std::size_t k = 0; k < atoms.size(); ++k) {
            local[atoms[k]] = int(k);
            part.addAtom(new Atom(mol.getAtomWithIdx(atoms[k])->getAtomicNum()), true, true);
        }
        // Bond k of the part is bond inSystem[k] of the whole, because bonds are added in that
        // order. The type does not matter for ring finding.
        for (unsigned i : inSystem)
            part.addBond(unsigned(local[bonds[i]->getBeginAtomIdx()]),
                unsigned(local[bonds[i]->getEndAtomIdx()]), Bond::SINGLE);
        VECT_INT_VECT rings;
        MolOps::findSSSR(part, rings);
        for (const INT_VECT& ring : rings) {
            INT_VECT whole(ring.size()), ringBonds(ring.size());
            for (std::size_t k = 0; k < ring.size(); ++k)
                whole[k] = int(atoms[std::size_t(ring[k])]);
            // Consecutive ring atoms, with the last wrapping to the first, are looked up as bonds
            // of the part to give the ring's bonds.
            for (std::size_t k = 0; k < ring.size(); ++k)
                ringBonds[k] = int(part.getBondBetweenAtoms(
                                           unsigned(ring[k]), unsigned(ring[(k + 1) % ring.size()]))
                                       ->getIdx());
            // Part bond indices are mapped back to whole-molecule bond indices through inSystem.
            for (int& b : ringBonds)
                b = int(inSystem[std::size_t(b)]);
            atomRings.push_back(std::move(whole));
            bondRings.push_back(std::move(ringBonds));
        }
        for (unsigned a : atoms)
            local[a] = -1;
    }

    RingInfo* info = mol.getRingInfo();
    // Clearing the old rings first keeps stale rings from mixing with the new ones.
    if (info->isInitialized())
        info->reset();
    info->initialize();
    for (std::size_t r = 0; r < atomRings.size(); ++r)
        info->addRing(atomRings[r], bondRings[r]);
}

} // namespace Talvo
