/*
 * Builds an index-based snapshot of a compound for the key passes: atom and bond records, one
 * shared neighbour vector in which each atom owns a half-open range, and a flag on each bond that
 * lies on a cycle of heavy atoms. The constructor reads everything once. It also keeps pointers to
 * the stored charge and bond-order values, so normaliseCharges can change the records and the
 * compound together. in7Ring is the only read that goes back to the atom objects later.
 */
#include "KeyAtoms.h"

#include "KeyPropertySet.h"

#include <NexaBase/Any.h>
#include <Talvo/Atom.h>
#include <Talvo/Compound.h>
#include <Talvo/Group.h>
#include <Talvo/SigmaSys.h>

#include <algorithm>

namespace Talvo {

KeyAtoms::KeyAtoms(Compound& compound, const KeyPropertySet& keys)
    : mCompound(compound), mKeys(keys)
{
    // The order matters: readNeighbours uses mAtomObjects filled by readAtoms, and findHeavyCycles
    // walks the neighbour ranges and marks the flags in mBonds.
    readAtoms();
    readBonds();
    readNeighbours();
    findHeavyCycles();
}

void KeyAtoms::readAtoms()
{
    const std::vector<Atom*>& atoms = mCompound.atoms();
    mAtoms.resize(atoms.size());
    mAtomObjects.assign(atoms.begin(), atoms.end());
    mCharges.resize(atoms.size());
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const Atom& atom = *atoms[i];
        KeyAtom& a = mAtoms[i];
        a.z = atom.element().atomicNumber();
        // The flag only tells whether an isotope value is found, whatever that value is.
        a.isotope = atom.searchProperty(mKeys.isotope, true) != nullptr;
        // The pointer is kept so that chargeBond can write a changed charge back.
        mCharges[i] = atom.getProperty(mKeys.formalCharge);
        a.charge = mCharges[i]->toInt();
        a.ringSize = atom.getProperty(mKeys.ringSize)->toInt();
        a.inRing = atom.getProperty(mKeys.nRing)->toBool();
        a.aromatic = atom.getProperty(mKeys.aromaticAtom)->toBool();
        a.in3Ring = atom.getProperty(mKeys.in3Ring)->toBool();
        a.in4Ring = atom.getProperty(mKeys.in4Ring)->toBool();
        a.in5Ring = atom.getProperty(mKeys.in5Ring)->toBool();
        a.in6Ring = atom.getProperty(mKeys.in6Ring)->toBool();
    }
}

void KeyAtoms::readBonds()
{
    const std::vector<SigmaSys*>& bonds = mCompound.bonds();
    mBonds.resize(bonds.size());
    mOrders.resize(bonds.size());
    for (std::size_t b = 0; b < bonds.size(); ++b) {
        const SigmaSys& bond = *bonds[b];
        KeyBond& k = mBonds[b];
        // Compound indices are used as positions in mAtoms, so index() must match the atom's place
        // in atoms().
        k.first = bond.firstAtom().index();
        k.second = bond.secondAtom().index();
        mOrders[b] = bond.getProperty(mKeys.bondOrder);
        k.order = mOrders[b]->toInt();
        k.ring = bond.getProperty(mKeys.ringBond)->toBool();
        k.aromatic = bond.getProperty(mKeys.aromaticBond)->toBool();
    }
}

void KeyAtoms::readNeighbours()
{
    for (std::size_t i = 0; i < mAtoms.size(); ++i) {
        const Atom& atom = *mAtomObjects[i];
        KeyAtom& a = mAtoms[i];
        // Atoms are filled in order, so the ranges follow one another: an atom 0 with three
        // neighbours gets [0,3), and atom 1 starts at 3.
        a.firstNb = static_cast<std::uint32_t>(mNeighbours.size());
        for (const Atom* n : *atom.getGroup(mKeys.neighbours)) {
            const std::uint32_t j = n->index();
            // Each entry stores the bond as well, so walks know which bond they cross.
            mNeighbours.push_back({j, atom.getBondWith(*n).index()});
            const int z = n->element().atomicNumber();
            NeighbourCounts& c = a.nb;
            ++c.all;
            c.H += z == 1;
            c.C += z == 6;
            c.N += z == 7;
            c.O += z == 8;
            c.S += z == 16;
            // A nitrogen neighbour adds to N, Q and heavy alike.
            c.Q += z != 1 && z != 6;
            c.heavy += z != 1;
            c.halogen += z == 9 || z == 17 || z == 35 || z == 53;
        }
        a.endNb = static_cast<std::uint32_t>(mNeighbours.size());
    }
}

// Bridges of the graph of heavy atoms (Tarjan's low-link, without
// recursion): every heavy-heavy bond that is no bridge lies on a cycle.
void KeyAtoms::findHeavyCycles()
{
    // `none` stands for the root's missing parent bond. An order of 0 marks an unvisited atom, so
    // the numbering starts at 1.
    const std::uint32_t none = ~0u;
    const std::uint32_t n = static_cast<std::uint32_t>(mAtoms.size());
    std::vector<std::uint32_t> order(n, 0), low(n, 0);
    struct Frame
    {
        std::uint32_t atom;
        std::uint32_t parentBond;
        const KeyNeighbour* next;
    };
    std::vector<Frame> stack;
    std::uint32_t counter = 0;
    for (std::uint32_t root = 0; root < n; ++root) {
        // Hydrogens are skipped, and each unvisited heavy atom starts a new tree, so every
        // connected component is covered.
        if (!mAtoms[root].heavy() || order[root] != 0)
            continue;
        order[root] = low[root] = ++counter;
        stack.push_back({root, none, beginNb(root)});
        while (!stack.empty()) {
            Frame& f = stack.back();
            // The frame keeps its place in the neighbour list, so after a child finishes the walk
            // resumes with the next neighbour.
            if (f.next != endNb(f.atom)) {
                const KeyNeighbour e = *f.next++;
                // Only the tree bond itself is skipped, since the match is by bond and not by
                // atom.
                if (!mAtoms[e.atom].heavy() || e.bond == f.parentBond)
                    continue;
                if (order[e.atom] == 0) {
                    order[e.atom] = low[e.atom] = ++counter;
                    stack.push_back({e.atom, e.bond, beginNb(e.atom)});
                } else {
                    // A neighbour already visited closes a cycle through this bond. The same bond
                    // can be met again from its other end, which only sets the flag again.
                    low[f.atom] = std::min(low[f.atom], order[e.atom]);
                    mBonds[e.bond].onHeavyCycle = true; // a back edge closes a cycle
                }
            } else {
                // The frame is copied before pop_back, which invalidates the reference f.
                const Frame done = f;
                stack.pop_back();
                if (stack.empty())
                    break;
                const std::uint32_t parent = stack.back().atom;
                low[parent] = std::min(low[parent], low[done.atom]);
                // The child's subtree reaches the parent or above, so the tree bond is no bridge.
                // In a triangle 0-1-2, atom 2 sees 0 and gets low 1. Popping 2 then marks bond 1-2
                // (1 <= 2), and popping 1 marks bond 0-1 (1 <= 1).
                if (low[done.atom] <= order[parent])
                    mBonds[done.parentBond].onHeavyCycle = true;
            }
        }
    }
}

void KeyAtoms::chargeBond(KeyBond& bond, std::uint32_t plus, std::uint32_t minus, std::uint32_t b)
{
    // An S(+1) and an O(-1) both become 0 and the bond becomes double; the kept pointers carry the
    // new values to the compound.
    mAtoms[plus].charge -= 1;
    mAtoms[minus].charge += 1;
    bond.order = 2;
    mCharges[plus]->setInt(mAtoms[plus].charge);
    mCharges[minus]->setInt(mAtoms[minus].charge);
    mOrders[b]->setInt(2);
}

void KeyAtoms::normaliseCharges()
{
    for (std::uint32_t b = 0; b < mBonds.size(); ++b) {
        KeyBond& bond = mBonds[b];
        // Only single bonds match, and a converted bond is not visited again. An S(+2)
        // single-bonded to two O(-1) has both bonds converted and ends neutral.
        if (bond.order != 1)
            continue;
        const KeyAtom& first = mAtoms[bond.first];
        const KeyAtom& second = mAtoms[bond.second];
        // A positive S or P singly bonded to a negative O, either way round.
        const auto cation = [](const KeyAtom& a) { return (a.isS() || a.isP()) && a.charge > 0; };
        const auto anion = [](const KeyAtom& a) { return a.isO() && a.charge < 0; };
        if (cation(first) && anion(second))
            chargeBond(bond, bond.first, bond.second, b);
        else if (anion(first) && cation(second))
            chargeBond(bond, bond.second, bond.first, b);
    }
}

bool KeyAtoms::in7Ring(std::uint32_t i) const
{
    // The value is read from the atom on each call and is not cached.
    return mAtomObjects[i]->getProperty(mKeys.in7Ring)->toBool();
}

} // namespace Talvo
