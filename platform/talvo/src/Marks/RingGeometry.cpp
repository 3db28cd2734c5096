#include "Marks/RingGeometry.h"

#include <Talvo/Element.h>

#include <deque>

namespace Talvo {

namespace {

// The smallest ring that keeps a trans double bond.
const unsigned SmallestTransRing = 8;
// The largest conjugated ring looked at for Hueckel aromaticity.
const unsigned LargestConjugatedRing = 30;

// Pi electrons an atom gives to a conjugated ring: NotConjugated where it
// has no p orbital in the ring's pi system.
const int NotConjugated = -1;

struct Graph
{
    const std::vector<RingGeometry::Bond>& bonds;
    const std::vector<RingGeometry::Atom>& atoms;
    std::vector<std::vector<unsigned>> atomBonds;
    // Scratch of the ring search: the bond each atom was reached by, and
    // its distance (-1 unreached).
    std::vector<int> reachedBy, distance;

    unsigned other(unsigned bond, unsigned atom) const
    {
        return bonds[bond].first == atom ? bonds[bond].second : bonds[bond].first;
    }

    bool multiple(unsigned bond) const { return bonds[bond].order > 1 || bonds[bond].aromatic; }

    // The atoms of a shortest ring through bond `through`, in ring order
    // from its first atom, of at most `most` atoms, over atoms that
    // `allowed` admits; empty when there is none.
    template<class Allowed>
    std::vector<unsigned> shortestRing(unsigned through, unsigned most, Allowed allowed)
    {
        const unsigned from = bonds[through].first, to = bonds[through].second;
        std::vector<unsigned> touched{from};
        std::deque<unsigned> queue{from};
        distance[from] = 0;
        bool found = false;
        while (!queue.empty() && !found) {
            const unsigned at = queue.front();
            queue.pop_front();
            if (unsigned(distance[at]) + 2 > most)
                break;
            for (unsigned k : atomBonds[at]) {
                const unsigned next = other(k, at);
                if (k == through || distance[next] >= 0 || !allowed(next))
                    continue;
                distance[next] = distance[at] + 1;
                reachedBy[next] = int(k);
                touched.push_back(next);
                if (next == to) {
                    found = true;
                    break;
                }
                queue.push_back(next);
            }
        }
        std::vector<unsigned> ring;
        if (found)
            for (unsigned at = to;; at = other(unsigned(reachedBy[at]), at)) {
                ring.push_back(at);
                if (at == from)
                    break;
            }
        for (unsigned a : touched) {
            distance[a] = -1;
            reachedBy[a] = -1;
        }
        return ring;
    }

    // The bond between two atoms; -1 for none.
    int bondBetween(unsigned a, unsigned b) const
    {
        for (unsigned k : atomBonds[a])
            if (other(k, a) == b)
                return int(k);
        return -1;
    }

    bool hasMultiple(unsigned atom) const
    {
        for (unsigned k : atomBonds[atom])
            if (multiple(k))
                return true;
        return false;
    }

    // Whether an atom can take part in a pi system at all: a multiple or
    // aromatic bond, or a lone pair or empty p orbital beside single bonds.
    bool piCapable(unsigned atom) const
    {
        const RingGeometry::Atom& a = atoms[atom];
        if (Element(a.atomicNumber).isMetal())
            return false;
        if (hasMultiple(atom))
            return true;
        const std::size_t degree = atomBonds[atom].size();
        switch (a.atomicNumber) {
        case 5: // B: an empty p orbital
        case 7: // N, P: a lone pair
        case 15:
            return degree <= 3;
        case 8: // O, S, Se
        case 16:
        case 34:
            return degree <= 2;
        case 6: // a carbanion or carbocation
            return a.charge != 0 && degree <= 3;
        default:
            return false;
        }
    }

    // The pi electrons an atom gives to the ring whose neighbours of it are
    // `before` and `after`.
    int piElectrons(unsigned atom, unsigned before, unsigned after) const
    {
        int outside = NotConjugated;
        for (unsigned k : atomBonds[atom]) {
            if (!multiple(k))
                continue;
            const unsigned n = other(k, atom);
            if (n == before || n == after) {
                if (bonds[k].order >= 2)
                    return 1;
                continue; // the other ring bond holds the double bond
            }
            if (bonds[k].order == 3)
                return NotConjugated; // a linear atom
            // An exocyclic double bond: to carbon (a fused ring) it keeps an
            // electron in the ring, to a heteroatom (C=O) none.
            if (bonds[k].order == 2 || bonds[k].aromatic)
                outside = std::max(outside, atoms[n].atomicNumber == 6 ? 1 : 0);
        }
        if (outside != NotConjugated)
            return outside;
        const RingGeometry::Atom& a = atoms[atom];
        switch (a.atomicNumber) {
        case 5:
            return 0;
        case 6:
            return a.charge < 0 ? 2 : (a.charge > 0 ? 0 : NotConjugated);
        case 7:
        case 15:
        case 8:
        case 16:
        case 34:
            return 2;
        default:
            return NotConjugated;
        }
    }

    bool fixed(unsigned k)
    {
        if (bonds[k].aromatic)
            return true;
        const std::vector<unsigned> small =
            shortestRing(k, SmallestTransRing, [](unsigned) { return true; });
        if (!small.empty() && small.size() < SmallestTransRing)
            return true;
        if (small.size() == SmallestTransRing)
            for (std::size_t i = 0; i < small.size(); ++i) {
                const int b = bondBetween(small[i], small[(i + 1) % small.size()]);
                if (b >= 0 && unsigned(b) != k && multiple(unsigned(b)))
                    return true;
            }
        const std::vector<unsigned> conjugated = shortestRing(
            k, LargestConjugatedRing, [this](unsigned atom) { return piCapable(atom); });
        if (conjugated.size() < SmallestTransRing)
            return false;
        int electrons = 0;
        for (std::size_t i = 0; i < conjugated.size(); ++i) {
            const std::size_t n = conjugated.size();
            const int e =
                piElectrons(conjugated[i], conjugated[(i + n - 1) % n], conjugated[(i + 1) % n]);
            if (e == NotConjugated)
                return false;
            electrons += e;
        }
        return electrons % 4 == 2;
    }
};

} // namespace

std::vector<char> RingGeometry::fixedByRing(
    const std::vector<Bond>& bonds, const std::vector<Atom>& atoms)
{
    std::vector<char> out(bonds.size(), 0);
    Graph g{bonds, atoms, std::vector<std::vector<unsigned>>(atoms.size()),
        std::vector<int>(atoms.size(), -1), std::vector<int>(atoms.size(), -1)};
    for (unsigned k = 0; k < bonds.size(); ++k) {
        if (bonds[k].first >= atoms.size() || bonds[k].second >= atoms.size())
            return std::vector<char>(bonds.size(), 0);
        g.atomBonds[bonds[k].first].push_back(k);
        g.atomBonds[bonds[k].second].push_back(k);
    }
    for (unsigned k = 0; k < bonds.size(); ++k)
        if (bonds[k].order == 2 && bonds[k].ring && bonds[k].first != bonds[k].second)
            out[k] = g.fixed(k);
    return out;
}

} // namespace Talvo
