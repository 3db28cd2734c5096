#pragma once

#include "KeyAtoms.h"

#include <cstdint>
#include <initializer_list>

namespace Talvo {

// Positions along a walk: A is the atom under test, a1 its neighbour, a2 a
// neighbour of a1, and so on.
enum WalkPos : std::uint8_t { A = 0, a1, a2, a3, a4, a5, a6, a7 };

// What the atom reached by a walk step must be.
enum class Kind : std::uint8_t { Any, Heavy, Q, H, C, N, O, S };

// What the bond taken by a walk step must be.
enum class Via : std::uint8_t {
    Any,
    Ring,
    NotRing,
    Aromatic,
    NotAromatic,
    OrderAtMostOne,
    HeavyCycle, // a bond on a cycle of heavy atoms
};

// One step of a walk: the class of the atom reached, the bond taken, the
// earlier walk atoms it must differ from, and optionally the CH2 end test
// (at least 2 H and at least 3 neighbours in all, counting only neighbours
// that differ from the listed walk atoms).
struct Step
{
    Kind kind = Kind::Any;
    Via via = Via::Any;
    std::uint8_t unlike = 0; // bit p: differs from the walk atom at position p
    bool ch2End = false;
    std::uint8_t ch2Unlike = 0;

    constexpr Step(Kind k = Kind::Any) : kind(k) { }

    constexpr Step ne(std::initializer_list<WalkPos> positions) const
    {
        Step s = *this;
        for (WalkPos p : positions)
            s.unlike |= std::uint8_t(1u << p);
        return s;
    }
    constexpr Step over(Via v) const
    {
        Step s = *this;
        s.via = v;
        return s;
    }
    constexpr Step ch2EndExcluding(std::initializer_list<WalkPos> positions) const
    {
        Step s = *this;
        s.ch2End = true;
        for (WalkPos p : positions)
            s.ch2Unlike |= std::uint8_t(1u << p);
        return s;
    }
};

constexpr Step any{Kind::Any};
constexpr Step heavy{Kind::Heavy};
constexpr Step Q{Kind::Q};
constexpr Step H{Kind::H};
constexpr Step C{Kind::C};
constexpr Step N{Kind::N};
constexpr Step O{Kind::O};
constexpr Step S{Kind::S};

inline bool matchesKind(const KeyAtom& atom, Kind kind)
{
    switch (kind) {
    case Kind::Any:
        return true;
    case Kind::Heavy:
        return atom.heavy();
    case Kind::Q:
        return atom.isQ();
    case Kind::H:
        return atom.isH();
    case Kind::C:
        return atom.isC();
    case Kind::N:
        return atom.isN();
    case Kind::O:
        return atom.isO();
    case Kind::S:
        return atom.isS();
    }
    return false;
}

inline bool matchesVia(const KeyBond& bond, Via via)
{
    switch (via) {
    case Via::Any:
        return true;
    case Via::Ring:
        return bond.ring;
    case Via::NotRing:
        return !bond.ring;
    case Via::Aromatic:
        return bond.aromatic;
    case Via::NotAromatic:
        return !bond.aromatic;
    case Via::OrderAtMostOne:
        return bond.order <= 1;
    case Via::HeavyCycle:
        return bond.onHeavyCycle;
    }
    return false;
}

// Enumerates the walks from one atom that meet a list of steps; the visitor
// gets the walk's atoms (A, a1, ... an) and returns true to stop.
class KeyWalk
{
public:
    static constexpr unsigned MaxSteps = 7;

    KeyWalk(const KeyAtoms& atoms, std::uint32_t start) : mAtoms(atoms) { mPath[A] = start; }

    template<std::size_t Count, class Visit>
    bool run(const Step (&steps)[Count], Visit&& visit)
    {
        static_assert(Count >= 1 && Count <= MaxSteps, "walk too long");
        return next<1>(steps, visit);
    }

    // True when at least one walk meets every step.
    template<std::size_t Count>
    bool exists(const Step (&steps)[Count])
    {
        return run(steps, [](const std::uint32_t*) { return true; });
    }

    // The number of walks that meet every step.
    template<std::size_t Count>
    unsigned count(const Step (&steps)[Count])
    {
        unsigned n = 0;
        run(steps, [&n](const std::uint32_t*) {
            ++n;
            return false;
        });
        return n;
    }

private:
    bool differs(std::uint32_t atom, std::uint8_t mask, unsigned depth) const
    {
        for (unsigned p = 0; p < depth; ++p)
            if ((mask & (1u << p)) && mPath[p] == atom)
                return false;
        return true;
    }

    bool isCH2End(std::uint32_t end, std::uint8_t mask, unsigned depth) const
    {
        unsigned h = 0, o = 0;
        for (const KeyNeighbour* n = mAtoms.beginNb(end); n != mAtoms.endNb(end); ++n) {
            if (!differs(n->atom, mask, depth))
                continue;
            if (mAtoms.atom(n->atom).isH())
                ++h;
            else
                ++o;
        }
        return h >= 2 && h + o >= 3;
    }

    // Takes step Depth (reaching walk atom a<Depth>) from every neighbour of
    // the walk atom before it.
    template<unsigned Depth, std::size_t Count, class Visit>
    bool next(const Step (&steps)[Count], Visit& visit)
    {
        const Step& step = steps[Depth - 1];
        const std::uint32_t from = mPath[Depth - 1];
        for (const KeyNeighbour* n = mAtoms.beginNb(from); n != mAtoms.endNb(from); ++n) {
            if (!matchesKind(mAtoms.atom(n->atom), step.kind))
                continue;
            if (!matchesVia(mAtoms.bond(n->bond), step.via))
                continue;
            if (!differs(n->atom, step.unlike, Depth))
                continue;
            mPath[Depth] = n->atom;
            if (step.ch2End && !isCH2End(n->atom, step.ch2Unlike, Depth))
                continue;
            if constexpr (Depth == Count) {
                if (visit(static_cast<const std::uint32_t*>(mPath)))
                    return true;
            } else {
                if (next<Depth + 1>(steps, visit))
                    return true;
            }
        }
        return false;
    }

    const KeyAtoms& mAtoms;
    std::uint32_t mPath[MaxSteps + 1] = {};
};

} // namespace Talvo
