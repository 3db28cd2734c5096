/*
 * Sets where the hydrogens of stereocentres stand in a drawing. placeShown moves one hydrogen to
 * the middle of the best angular gap between its centre's shown bonds, keeping its bond length.
 * showJunctionHydrogens calls placeShown for the hidden neighbours of configured atoms in more
 * than one ring, and clears the hidden flag of each one it places. hydrogensBesideWedges turns
 * each hidden neighbour of a wedged or hashed centre, if the library chose its position, into the
 * wider gap beside the wedge. The hidden vector is indexed by atom index and is read throughout,
 * and positions change only through setPosition.
 */
#include "Marks/ShownHydrogens.h"

#include <Talvo/Compound.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Talvo {

bool ShownHydrogens::placeShown(
    const Compound& c, Talvo::Atom& h, const Talvo::Atom& centre, const std::vector<char>& hidden)
{
    // The current bond length is kept for the new position, and a hydrogen lying on its centre has
    // no length to keep.
    const double len = std::hypot(h.mX - centre.mX, h.mY - centre.mY);
    if (len < 1e-9)
        return false;
    // Each entry holds the angle and the atom index of a shown bond other than the hydrogen's own.
    // Sorting by angle makes consecutive entries bound one gap.
    std::vector<std::pair<double, unsigned>> taken;
    for (const Talvo::Atom* n : centre.mNeighbors)
        if (n != &h && !hidden[n->mIndex])
            taken.emplace_back(std::atan2(n->mY - centre.mY, n->mX - centre.mX), n->mIndex);
    if (taken.empty())
        return false;
    std::sort(taken.begin(), taken.end());
    // A gap inside a ring of the centre (between two of the ring's
    // bonds) is taken only when the outside has no room.
    auto inRing = [&](unsigned a, unsigned b) {
        // The gap lies inside a ring when some ring of c.mRings holds the centre and both atoms
        // that bound the gap.
        for (const std::vector<unsigned>& ring : c.mRings)
            if (std::find(ring.begin(), ring.end(), centre.mIndex) != ring.end() &&
                std::find(ring.begin(), ring.end(), a) != ring.end() &&
                std::find(ring.begin(), ring.end(), b) != ring.end())
                return true;
        return false;
    };
    const double twoPi = 2.0 * std::acos(-1.0);
    // A negative bestRoom means nothing has been chosen yet, so the first gap is always taken and
    // best always holds a position after the loop.
    double bestRoom = -1.0, bestX = h.mX, bestY = h.mY;
    bool bestInside = true;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const bool last = i + 1 == taken.size();
        // The last gap wraps round from the highest angle to the lowest plus 2π. For angles -3 and
        // 3, the gaps have midpoints 0 and (3 + 3.283) / 2 ≈ 3.14.
        const double next = last ? taken[0].first + twoPi : taken[i + 1].first;
        const double at = (taken[i].first + next) / 2.0;
        // With a single shown bond, the one gap spans the whole circle and never counts as inside
        // a ring.
        const bool inside =
            taken.size() > 1 && inRing(taken[i].second, taken[last ? 0 : i + 1].second);
        const double x = centre.mX + len * std::cos(at), y = centre.mY + len * std::sin(at);
        // Room is the distance from the candidate to the nearest shown atom other than the
        // hydrogen and its centre, and it stays infinite when there is none.
        double room = std::numeric_limits<double>::infinity();
        for (const Talvo::Atom* o : c.mAtoms)
            if (o != &h && o != &centre && !hidden[o->mIndex])
                room = std::min(room, std::hypot(x - o->mX, y - o->mY));
        // A candidate must keep 0.75·len clear. It then beats a best that does not, an outside gap
        // beats an inside best, and among gaps that are alike in this, more room wins. With len 1,
        // an outside gap with room 0.8 replaces an inside best with room 2.
        const bool better = room >= 0.75 * len &&
            (bestRoom < 0.75 * len || (bestInside && !inside) ||
                (bestInside == inside && room > bestRoom));
        if (better || bestRoom < 0.0) {
            bestRoom = room;
            bestX = x;
            bestY = y;
            bestInside = inside;
        }
    }
    // When no gap keeps three quarters of a bond clear, the hydrogen stays where it was.
    if (bestRoom < 0.75 * len)
        return false;
    h.setPosition(bestX, bestY);
    return true;
}

// The flags are cleared inside the loop, so a hydrogen placed earlier counts as a shown obstacle
// for the later placements.
void ShownHydrogens::showJunctionHydrogens(const Compound& c, std::vector<char>& hidden)
{
    for (const Talvo::Atom* a : c.atoms())
        if (a->chirality() != Atom::Chirality::Unspecified && a->mNRing > 1)
            for (const Talvo::Atom* n : a->neighbors())
                if (hidden[n->index()] &&
                    ShownHydrogens::placeShown(c, *c.mAtoms[n->index()], *a, hidden))
                    hidden[n->index()] = 0;
}

void ShownHydrogens::hydrogensBesideWedges(
    const Compound& c, const std::vector<Mark>& marks, const std::vector<char>& hidden)
{
    const double twoPi = 2.0 * std::acos(-1.0);
    auto angle = [](const Talvo::Atom& from, const Talvo::Atom& to) {
        return std::atan2(to.mY - from.mY, to.mX - from.mX);
    };
    for (const SigmaSys* b : c.mBonds) {
        const Mark& m = marks[b->mIndex];
        if (m.style != Style::Wedge && m.style != Style::Hash)
            continue;
        const Talvo::Atom& centre = *c.mAtoms[m.narrow];
        const Talvo::Atom& wedged = b->otherAtom(centre);
        for (Talvo::Atom* h : centre.mNeighbors) {
            // Only neighbours that are hidden and whose position the library chose (a computed
            // layout, a dropped file layout, or an index at or past mAddedFrom) are moved.
            if (!hidden[h->mIndex] ||
                !(c.mLayoutComputed || c.mFileLayoutDropped || h->mIndex >= c.mAddedFrom))
                continue;
            // Angles of the other shown bonds, measured from the wedge.
            const double w = angle(centre, wedged);
            // Angles are taken anticlockwise from the wedge into [0, 2π). The atan2 difference
            // lies in (-2π, 2π), so adding 4π keeps the fmod argument positive.
            std::vector<double> around;
            for (const Talvo::Atom* n : centre.mNeighbors)
                if (n != h && n != &wedged && !hidden[n->mIndex])
                    around.push_back(std::fmod(angle(centre, *n) - w + 2 * twoPi, twoPi));
            if (around.empty())
                continue;
            std::sort(around.begin(), around.end());
            const double first = around.front(), last = around.back();
            const double at = std::fmod(angle(centre, *h) - w + 2 * twoPi, twoPi);
            // An angle outside [first, last] lies in one of the two gaps that border the wedge.
            if (at < first || at > last)
                continue; // beside the wedge already
            const double len = std::hypot(h->mX - centre.mX, h->mY - centre.mY);
            // The wider of the two gaps beside the wedge is chosen: from the wedge to first (width
            // first) or from last round to the wedge (width 2π − last). For first 1.0 and last
            // 4.0, 2π − 4.0 ≈ 2.28 wins, so turn = (4.0 + 6.283) / 2 ≈ 5.14.
            const double turn = first > twoPi - last ? first / 2.0 : (last + twoPi) / 2.0;
            h->setPosition(
                centre.mX + len * std::cos(w + turn), centre.mY + len * std::sin(w + turn));
        }
    }
}

} // namespace Talvo
