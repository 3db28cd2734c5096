#include "Layout/LongBonds.h"

#include "Layout/LayoutChoice.h"

#include <GraphMol/ROMol.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Talvo {

namespace {

// A ring bond longer than this many median bonds is shortened.
const double Long = 2.5;
// The long bonds shortened, longest first.
const unsigned MaxBonds = 3;

using Link = std::pair<unsigned, unsigned>;

bool same(const Link& e, unsigned p, unsigned q)
{
    return (e.first == p && e.second == q) || (e.first == q && e.second == p);
}

// The bonds as neighbour lists.
struct Graph
{
    std::vector<std::vector<unsigned>> next;

    explicit Graph(const RDKit::ROMol& mol) : next(mol.getNumAtoms())
    {
        for (const RDKit::Bond* b : mol.bonds()) {
            next[b->getBeginAtomIdx()].push_back(b->getEndAtomIdx());
            next[b->getEndAtomIdx()].push_back(b->getBeginAtomIdx());
        }
    }

    // Where each atom reachable from start without the bonds cut was reached
    // from: -1 for start, -2 for atoms not reached.
    std::vector<int> reach(unsigned start, const std::vector<Link>& cut) const
    {
        std::vector<int> parent(next.size(), -2);
        parent[start] = -1;
        std::vector<unsigned> queue{start};
        for (std::size_t k = 0; k < queue.size(); ++k) {
            const unsigned at = queue[k];
            for (unsigned o : next[at]) {
                if (parent[o] != -2 || std::any_of(cut.begin(), cut.end(), [&](const Link& e) {
                        return same(e, at, o);
                    }))
                    continue;
                parent[o] = int(at);
                queue.push_back(o);
            }
        }
        return parent;
    }
};

// A rigid part of the ring: its atoms, and the atoms where the ring enters
// and leaves it (one and the same for a part of one ring atom).
struct Part
{
    std::vector<unsigned> atoms;
    unsigned entry, exit;
};

// The parts of the ring closed by the long bond u-v, from u's side: the
// pieces left when the long bond and every link that alone joins u's side to
// v's are cut. Fewer than two parts where the ring has no such link.
std::vector<Part> parts(const Graph& g, unsigned u, unsigned v)
{
    std::vector<Part> result;
    std::vector<Link> cut{{u, v}};
    const std::vector<int> parent = g.reach(u, cut);
    if (parent[v] == -2)
        return result;
    std::vector<unsigned> path{v};
    while (path.back() != u)
        path.push_back(unsigned(parent[path.back()]));
    std::reverse(path.begin(), path.end());
    std::vector<std::size_t> breaks; // path[i]-path[i+1] is a single link
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        std::vector<Link> also = cut;
        also.emplace_back(path[i], path[i + 1]);
        if (g.reach(u, also)[v] == -2)
            breaks.push_back(i);
    }
    if (breaks.empty())
        return result;
    for (std::size_t i : breaks)
        cut.emplace_back(path[i], path[i + 1]);
    std::size_t from = 0;
    breaks.push_back(path.size() - 1);
    for (std::size_t i : breaks) {
        Part p;
        p.entry = path[from];
        p.exit = path[i];
        const std::vector<int> side = g.reach(p.entry, cut);
        for (unsigned a = 0; a < side.size(); ++a)
            if (side[a] != -2)
                p.atoms.push_back(a);
        result.push_back(std::move(p));
        from = i + 1;
    }
    return result;
}

double length(const RDGeom::Point3D& p, const RDGeom::Point3D& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The radius of the circle through a polygon of the given sides (the
// centre inside it); 0 where there is none.
double circumradius(const std::vector<double>& sides)
{
    const double pi = std::acos(-1.0);
    double low = 0.0;
    for (double s : sides)
        low = std::max(low, 0.5 * s);
    auto turned = [&](double r) {
        double sum = 0.0;
        for (double s : sides)
            sum += 2.0 * std::asin(std::min(1.0, s / (2.0 * r)));
        return sum;
    };
    if (low <= 0.0 || turned(low) < 2.0 * pi)
        return 0.0;
    double high = low;
    while (turned(high) > 2.0 * pi)
        high *= 2.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (low + high);
        (turned(mid) > 2.0 * pi ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

// The parts set round the circle; outward turns each part's atoms away
// from the centre (or towards it).
std::vector<RDGeom::Point3D> roundLayout(const std::vector<RDGeom::Point3D>& at,
    const std::vector<Part>& ring, const std::vector<double>& links, double radius, bool outward)
{
    std::vector<RDGeom::Point3D> result = at;
    double angle = 0.0;
    auto onCircle = [&](double a) {
        return RDGeom::Point3D(radius * std::cos(a), radius * std::sin(a), 0.0);
    };
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Part& p = ring[k];
        const double chord = length(at[p.entry], at[p.exit]);
        const RDGeom::Point3D to0 = onCircle(angle);
        if (chord > 1e-9)
            angle -= 2.0 * std::asin(std::min(1.0, chord / (2.0 * radius)));
        const RDGeom::Point3D to1 = onCircle(angle);
        angle -= 2.0 * std::asin(std::min(1.0, links[k] / (2.0 * radius)));
        // The part turned (and mirrored where that puts its atoms on the
        // side asked for) so that entry and exit land on to0 and to1.
        const RDGeom::Point3D from0 = at[p.entry];
        double rot = 0.0;
        if (chord > 1e-9) {
            rot = std::atan2(to1.y - to0.y, to1.x - to0.x) -
                std::atan2(at[p.exit].y - from0.y, at[p.exit].x - from0.x);
        } else {
            // One atom on the ring: its other atoms point out from the centre.
            RDGeom::Point3D mean(0.0, 0.0, 0.0);
            for (unsigned a : p.atoms)
                mean += at[a];
            mean /= double(p.atoms.size());
            if (length(mean, from0) > 1e-9)
                rot = std::atan2(to0.y, to0.x) - std::atan2(mean.y - from0.y, mean.x - from0.x);
            if (!outward)
                rot += std::acos(-1.0);
        }
        auto place = [&](bool mirrored) {
            const double c = std::cos(rot), s = std::sin(rot);
            const double ax = std::cos(std::atan2(at[p.exit].y - from0.y, at[p.exit].x - from0.x));
            const double ay = std::sin(std::atan2(at[p.exit].y - from0.y, at[p.exit].x - from0.x));
            double outside = 0.0;
            for (unsigned a : p.atoms) {
                double x = at[a].x - from0.x, y = at[a].y - from0.y;
                if (mirrored && chord > 1e-9) {
                    // Mirrored across the chord's line.
                    const double t = x * ax + y * ay;
                    x = 2.0 * t * ax - x;
                    y = 2.0 * t * ay - y;
                }
                result[a] = RDGeom::Point3D(to0.x + c * x - s * y, to0.y + s * x + c * y, 0.0);
                outside += std::hypot(result[a].x, result[a].y);
            }
            return outside;
        };
        const double plain = place(false);
        if (chord > 1e-9) {
            const double mirrored = place(true);
            if ((mirrored > plain) != outward)
                place(false);
        }
    }
    return result;
}

// Sets the ring of the long bond u-v round a circle where that leaves the
// layout clearer; whether it did.
bool shortenBond(RDKit::ROMol& mol, const Graph& g, unsigned u, unsigned v, double unit)
{
    const std::vector<Part> ring = parts(g, u, v);
    if (ring.size() < 2)
        return false;
    RDKit::Conformer& conf = mol.getConformer();
    const std::vector<RDGeom::Point3D> start = conf.getPositions();
    // The sides: each part's chord and the link after it, the long bond
    // last, at a bond's length.
    std::vector<double> sides, links;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const double chord = length(start[ring[k].entry], start[ring[k].exit]);
        if (chord > 1e-9)
            sides.push_back(chord);
        links.push_back(
            k + 1 < ring.size() ? length(start[ring[k].exit], start[ring[k + 1].entry]) : unit);
        sides.push_back(links.back());
    }
    const double radius = circumradius(sides);
    if (radius <= 0.0)
        return false;
    LayoutChoice::Clarity best = LayoutChoice::clarity(mol);
    std::vector<RDGeom::Point3D> kept;
    for (bool outward : {true, false}) {
        const std::vector<RDGeom::Point3D> at = roundLayout(start, ring, links, radius, outward);
        for (unsigned a = 0; a < at.size(); ++a)
            conf.setAtomPos(a, at[a]);
        const LayoutChoice::Clarity tried = LayoutChoice::clarity(mol);
        if (tried.clearerThan(best)) {
            best = tried;
            kept = at;
        }
    }
    const std::vector<RDGeom::Point3D>& result = kept.empty() ? start : kept;
    for (unsigned a = 0; a < result.size(); ++a)
        conf.setAtomPos(a, result[a]);
    return !kept.empty();
}

} // namespace

void LongBonds::shorten(RDKit::ROMol& mol)
{
    if (!mol.getNumConformers() || mol.getNumBonds() < 3)
        return;
    const RDKit::RingInfo* rings = mol.getRingInfo();
    if (!rings || !rings->isInitialized())
        return;
    std::unique_ptr<Graph> g; // made for the first long bond
    for (unsigned round = 0; round < MaxBonds; ++round) {
        const RDKit::Conformer& conf = mol.getConformer();
        const RDKit::Bond* longest = nullptr;
        double longestLength = 0.0, shortest = std::numeric_limits<double>::infinity();
        for (const RDKit::Bond* b : mol.bonds()) {
            const double len =
                length(conf.getAtomPos(b->getBeginAtomIdx()), conf.getAtomPos(b->getEndAtomIdx()));
            if (len > 1e-9)
                shortest = std::min(shortest, len);
            if (len > longestLength && rings->numBondRings(b->getIdx()) &&
                !LayoutChoice::toMetal(*b)) {
                longest = b;
                longestLength = len;
            }
        }
        // The median lies no lower than the shortest bond.
        if (!longest || longestLength <= Long * shortest)
            break;
        std::vector<double> lengths;
        for (const RDKit::Bond* b : mol.bonds())
            lengths.push_back(
                length(conf.getAtomPos(b->getBeginAtomIdx()), conf.getAtomPos(b->getEndAtomIdx())));
        const double unit = LayoutChoice::bondUnit(lengths);
        if (longestLength <= Long * unit)
            break;
        if (!g)
            g.reset(new Graph(mol));
        if (!shortenBond(mol, *g, longest->getBeginAtomIdx(), longest->getEndAtomIdx(), unit))
            break;
    }
}

} // namespace Talvo
