#include "Layout/AddedHydrogens.h"

#include <Talvo/Compound.h>

#include <GraphMol/Depictor/DepictUtils.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Talvo {

namespace {

// Directions (radians) for n new bonds of an atom whose bonds already point
// at the given directions. The bonds go into the largest angular gaps: each
// next one into the gap that keeps the widest angles once it is in, and
// several in one gap split it evenly.
std::vector<double> freeDirections(std::vector<double> taken, unsigned n)
{
    const double twoPi = 2.0 * std::acos(-1.0);
    std::vector<double> result;
    if (taken.empty()) {
        for (unsigned j = 0; j < n; ++j)
            result.push_back(twoPi * j / n);
        return result;
    }
    std::sort(taken.begin(), taken.end());
    std::vector<double> gaps(taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i)
        gaps[i] = (i + 1 < taken.size() ? taken[i + 1] : taken[0] + twoPi) - taken[i];
    std::vector<unsigned> counts(taken.size(), 0);
    for (unsigned j = 0; j < n; ++j) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < gaps.size(); ++i)
            if (gaps[i] / (counts[i] + 2) > gaps[best] / (counts[best] + 2) + 1e-9)
                best = i;
        ++counts[best];
    }
    for (std::size_t i = 0; i < taken.size(); ++i)
        for (unsigned j = 0; j < counts[i]; ++j)
            result.push_back(taken[i] + gaps[i] * (j + 1) / (counts[i] + 1));
    return result;
}

// Hydrogens of crowded neighbours (methyls around one carbon) can meet on
// one spot: the hydrogens of an atom then turn together by part of their
// narrowest angle, whichever leaves most room. `taken` holds the
// directions of the atom's laid-out bonds, `directions` the hydrogens'
// directions before turning, `room(turn)` the room they leave turned.
template<class Room>
double turnForRoom(const std::vector<double>& taken, const std::vector<double>& directions,
    double bondLength, const Room& room)
{
    double turn = 0.0, best = room(0.0);
    if (best < 0.5 * bondLength) {
        std::vector<double> all = taken;
        all.insert(all.end(), directions.begin(), directions.end());
        std::sort(all.begin(), all.end());
        double narrowest = all.front() + 2.0 * std::acos(-1.0) - all.back();
        for (std::size_t i = 1; i < all.size(); ++i)
            narrowest = std::min(narrowest, all[i] - all[i - 1]);
        for (double part : {0.25, -0.25, 0.5, -0.5}) {
            double r = room(part * narrowest);
            if (r > best + 1e-9) {
                best = r;
                turn = part * narrowest;
            }
        }
    }
    return turn;
}

} // namespace

std::vector<char> AddedHydrogens::of(const Compound& c)
{
    auto plainH = [&](const Talvo::Atom* h) {
        return (h->mIndex >= c.mAddedFrom || c.mFileLayoutDropped) && h->mElement == HYDROGEN &&
            h->mIsotope == 0 && h->mCharge == 0 && h->mNeighbors.size() == 1;
    };
    std::vector<char> added(c.mAtoms.size(), 0);
    for (const Talvo::Atom* a : c.mAtoms)
        added[a->mIndex] = plainH(a) && !plainH(a->mNeighbors[0]);
    return added;
}

void AddedHydrogens::place(
    Compound& c, const std::vector<char>& added, const std::vector<unsigned>& laidOut)
{
    const double len = RDDepict::BOND_LEN;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<char> placed(c.mAtoms.size(), 0);
    for (unsigned i : laidOut)
        placed[i] = 1;
    auto clearance = [&](double x, double y) {
        double d = inf;
        for (Talvo::Atom const* o : c.mAtoms)
            if (placed[o->mIndex])
                d = std::min(d, std::hypot(o->mX - x, o->mY - y));
        return d;
    };
    for (Talvo::Atom* a : c.mAtoms) {
        if (added[a->mIndex])
            continue;
        std::vector<double> taken;
        std::vector<Talvo::Atom*> hydrogens;
        for (Talvo::Atom* n : a->mNeighbors) {
            if (added[n->mIndex]) {
                hydrogens.push_back(n);
            } else {
                double dx = n->mX - a->mX, dy = n->mY - a->mY;
                if (dx * dx + dy * dy > 1e-12)
                    taken.push_back(std::atan2(dy, dx));
            }
        }
        if (hydrogens.empty())
            continue;
        std::vector<double> dirs = freeDirections(taken, static_cast<unsigned>(hydrogens.size()));
        auto room = [&](double turn) {
            double r = inf;
            for (double d : dirs)
                r = std::min(r,
                    clearance(a->mX + len * std::cos(d + turn), a->mY + len * std::sin(d + turn)));
            return r;
        };
        const double turn = turnForRoom(taken, dirs, len, room);
        for (std::size_t j = 0; j < hydrogens.size(); ++j) {
            hydrogens[j]->mX = a->mX + len * std::cos(dirs[j] + turn);
            hydrogens[j]->mY = a->mY + len * std::sin(dirs[j] + turn);
            hydrogens[j]->mHasXY = true;
            placed[hydrogens[j]->mIndex] = 1;
        }
    }
}

} // namespace Talvo
