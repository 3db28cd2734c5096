#include "TerminalAtoms.h"

#include <Graphics/CompoundPrimitive.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace Graphics {

namespace {

// The most atoms or bonds looked at near one place.
const std::size_t MostNear = 256;

// Bonds from one atom closer in direction than this (radians) lie along
// one another.
const double Along = 0.05;

struct Xy
{
    double x, y;
};

double distanceToSegment(const Xy& p, const Xy& a, const Xy& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 1e-18 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double cross(const Xy& o, const Xy& a, const Xy& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Atoms and bonds binned on a grid of cells one mean bond wide, so that
// what lies near a place is found without looking at every atom. Entries
// stay where they were binned when an atom moves; its new place is added,
// and every candidate is measured at its current position.
class Bins
{
public:
    void add(const Xy& from, const Xy& to, unsigned item)
    {
        const long long x0 = cell(std::min(from.x, to.x)), x1 = cell(std::max(from.x, to.x));
        const long long y0 = cell(std::min(from.y, to.y)), y1 = cell(std::max(from.y, to.y));
        // A bond across much of the drawing is looked at from everywhere.
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > 64) {
            mEverywhere.push_back(item);
            return;
        }
        for (long long cx = x0; cx <= x1; ++cx)
            for (long long cy = y0; cy <= y1; ++cy)
                mCells[key(cx, cy)].push_back(item);
    }
    // Every item binned in a cell that the box around from-to grown by
    // reach touches, some more than once; false, with the list cut short,
    // where more than MostNear lie there (a pile of atoms that no turn
    // clears, which would take time growing with the square of its size).
    bool near(const Xy& from, const Xy& to, double reach, std::vector<unsigned>& items) const
    {
        items = mEverywhere;
        const long long x0 = cell(std::min(from.x, to.x) - reach);
        const long long x1 = cell(std::max(from.x, to.x) + reach);
        const long long y0 = cell(std::min(from.y, to.y) - reach);
        const long long y1 = cell(std::max(from.y, to.y) + reach);
        auto take = [&](const std::vector<unsigned>& in) {
            items.insert(items.end(), in.begin(), in.end());
            return items.size() <= MostNear;
        };
        if (items.size() > MostNear)
            return false;
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > 4096) {
            for (const auto& entry : mCells)
                if (!take(entry.second))
                    return false;
            return true;
        }
        for (long long cx = x0; cx <= x1; ++cx)
            for (long long cy = y0; cy <= y1; ++cy) {
                const auto it = mCells.find(key(cx, cy));
                if (it != mCells.end() && !take(it->second))
                    return false;
            }
        return true;
    }

private:
    static long long cell(double v) { return (long long)std::floor(v); }
    static long long key(long long cx, long long cy) { return cx * 2654435761LL + cy; }
    std::unordered_map<long long, std::vector<unsigned>> mCells;
    std::vector<unsigned> mEverywhere;
};

class Turner
{
public:
    explicit Turner(CompoundPrimitive& prim)
        : mPrim(prim), mNeighbours(prim.atoms.size()), mBondsOf(prim.atoms.size())
    {
        const unsigned n = unsigned(prim.atoms.size());
        for (unsigned b = 0; b < prim.bonds.size(); ++b) {
            const BondPrimitive& bond = prim.bonds[b];
            if (bond.first >= n || bond.second >= n || bond.first == bond.second)
                continue;
            mNeighbours[bond.first].push_back(bond.second);
            mNeighbours[bond.second].push_back(bond.first);
            mBondsOf[bond.first].push_back(b);
            mBondsOf[bond.second].push_back(b);
            if (heavy(bond.first) && heavy(bond.second)) {
                mBonds.add(at(bond.first), at(bond.second), b);
            }
        }
        for (unsigned i = 0; i < n; ++i)
            if (heavy(i))
                mAtoms.add(at(i), at(i), i);
    }

    void run()
    {
        for (unsigned t = 0; t < mPrim.atoms.size(); ++t) {
            if (!heavy(t))
                continue;
            unsigned anchor = 0, count = 0;
            for (unsigned nb : mNeighbours[t])
                if (heavy(nb)) {
                    anchor = nb;
                    ++count;
                }
            if (count == 1)
                turn(t, anchor);
        }
    }

private:
    bool heavy(unsigned i) const { return mPrim.atoms[i].element != 1; }
    Xy at(unsigned i) const { return {mPrim.atoms[i].position[0], mPrim.atoms[i].position[1]}; }

    // How far the terminal atom t at p, bonded to its anchor, stands from
    // the bonds it is not part of and from the other atoms, and its bond
    // from the other atoms (at most Clear); -1 in a pile too large to look
    // at.
    double clearance(unsigned t, unsigned anchor, const Xy& p) const
    {
        double least = TerminalAtoms::Clear;
        const Xy a = at(anchor);
        if (!mBonds.near(p, p, TerminalAtoms::Clear, mNear))
            return -1.0;
        for (unsigned b : mNear) {
            const BondPrimitive& bond = mPrim.bonds[b];
            if (bond.first == t || bond.second == t)
                continue;
            least = std::min(least, distanceToSegment(p, at(bond.first), at(bond.second)));
        }
        if (!mAtoms.near(a, p, TerminalAtoms::Clear, mNear))
            return -1.0;
        for (unsigned i : mNear) {
            if (i == t || i == anchor)
                continue;
            const Xy q = at(i);
            least = std::min(least, std::hypot(q.x - p.x, q.y - p.y));
            least = std::min(least, distanceToSegment(q, a, p));
        }
        return least;
    }

    void turn(unsigned t, unsigned anchor)
    {
        const Xy centre = at(anchor), start = at(t);
        const double now = clearance(t, anchor, start);
        if (now < 0.0 || now >= TerminalAtoms::Hidden)
            return;
        const double pi = std::acos(-1.0);
        const double angle = std::atan2(start.y - centre.y, start.x - centre.x);
        // The gap between the anchor's other bonds on either side.
        double below = pi, above = pi;
        for (unsigned nb : mNeighbours[anchor]) {
            if (nb == t)
                continue;
            const Xy q = at(nb);
            double d = std::atan2(q.y - centre.y, q.x - centre.x) - angle;
            while (d <= -pi)
                d += 2 * pi;
            while (d > pi)
                d -= 2 * pi;
            // A bond along t's own (the one t hides on, from its own
            // anchor) leaves no order to keep: t turns off it either way.
            if (std::fabs(d) < Along)
                continue;
            if (d >= 0)
                above = std::min(above, d);
            else
                below = std::min(below, -d);
        }
        const double margin = std::min(pi / 12, std::min(below, above) / 3);
        // The double bonds at the anchor whose side t keeps.
        std::vector<std::pair<unsigned, double>> sides;
        for (unsigned b : mBondsOf[anchor]) {
            const BondPrimitive& bond = mPrim.bonds[b];
            if (bond.type != BondPrimitive::Double || bond.stereo == BondPrimitive::Either)
                continue;
            const unsigned other = bond.first == anchor ? bond.second : bond.first;
            if (other == t)
                continue;
            sides.emplace_back(other, cross(centre, at(other), start));
        }
        const double step = pi / 36;
        double best = now, bestTurn = 0.0;
        for (double by = step; by < pi; by += step)
            for (const double turn : {by, -by}) {
                if ((turn > 0 && turn > above - margin) || (turn < 0 && -turn > below - margin))
                    continue;
                const Xy p = rotated(start, centre, turn);
                bool kept = true;
                for (const auto& [other, side] : sides)
                    kept = kept && cross(centre, at(other), p) * side > 0;
                if (!kept)
                    continue;
                const double c = clearance(t, anchor, p);
                if (c > best + 1e-9) {
                    best = c;
                    bestTurn = turn;
                }
                if (best >= TerminalAtoms::Clear)
                    break;
            }
        if (bestTurn == 0.0 || best < now + 0.1)
            return;
        // The atom moves with its hydrogens.
        std::vector<unsigned> moved{t};
        for (unsigned nb : mNeighbours[t])
            if (!heavy(nb))
                moved.push_back(nb);
        for (unsigned i : moved) {
            const Xy p = rotated(at(i), centre, bestTurn);
            mPrim.atoms[i].position[0] = p.x;
            mPrim.atoms[i].position[1] = p.y;
        }
        const Xy p = at(t);
        mAtoms.add(p, p, t);
        for (unsigned b : mBondsOf[t]) {
            const BondPrimitive& bond = mPrim.bonds[b];
            if (bond.first == anchor || bond.second == anchor)
                mBonds.add(centre, p, b);
        }
    }

    static Xy rotated(const Xy& p, const Xy& centre, double turn)
    {
        const double c = std::cos(turn), s = std::sin(turn);
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        return {centre.x + c * dx - s * dy, centre.y + s * dx + c * dy};
    }

    CompoundPrimitive& mPrim;
    std::vector<std::vector<unsigned>> mNeighbours;
    // The bonds of each atom, by index.
    std::vector<std::vector<unsigned>> mBondsOf;
    Bins mBonds, mAtoms;
    mutable std::vector<unsigned> mNear;
};

} // namespace

void TerminalAtoms::turnOffBonds(CompoundPrimitive& prim)
{
    Turner(prim).run();
}

} // namespace Graphics
