#include "Layout/StatedRingLayout.h"

#include <GraphMol/Depictor/DepictUtils.h>
#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/RWMol.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace Talvo {

namespace {

const double Pi = 3.14159265358979323846;
// The turn at an atom drawn with the depictor's angle of 120 degrees.
const double IdealTurn = Pi / 3.0;
// The smallest ring that keeps a trans double bond.
const std::size_t SmallestTransRing = 8;
// Ways of turning a ring are tried for at most this many stated bonds in it.
const unsigned MostStatedBonds = 10;
// A turn sharper than this (an angle under 30 degrees) is no drawing.
const double SharpestTurn = 5.0 * Pi / 6.0;
// An atom of the ring closer than this (in bonds) to another that is not
// its neighbour reads badly; closer than the second, not at all.
const double Apart = 1.0;
const double TooClose = 0.6;
// An atom of a double or aromatic bond, or one shared with another ring,
// keeps its angle more stiffly than a plain chain atom: the rest of the
// molecule is drawn around it at the depictor's angles.
const double Stiffness = 4.0;

bool stated(const RDKit::Bond& b)
{
    return b.getBondType() == RDKit::Bond::DOUBLE &&
        (b.getStereo() == RDKit::Bond::STEREOCIS || b.getStereo() == RDKit::Bond::STEREOTRANS) &&
        b.getStereoAtoms().size() == 2;
}

// Whether the conformer draws a stated bond as stated: its stereo atoms on
// one side of the bond for cis, on either side for trans, neither on its line.
bool drawnAsStated(const RDKit::Conformer& conf, const RDKit::Bond& b)
{
    const RDGeom::Point3D& p = conf.getAtomPos(b.getBeginAtomIdx());
    const RDGeom::Point3D& q = conf.getAtomPos(b.getEndAtomIdx());
    const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
    auto side = [&](int atom) {
        const RDGeom::Point3D& r = conf.getAtomPos(unsigned(atom));
        const double c = dx * (r.y - p.y) - dy * (r.x - p.x);
        return std::fabs(c) < 1e-3 * len2 ? 0 : (c > 0 ? 1 : -1);
    };
    const int s0 = side(b.getStereoAtoms()[0]), s1 = side(b.getStereoAtoms()[1]);
    return s0 && s1 && (s0 == s1) == (b.getStereo() == RDKit::Bond::STEREOCIS);
}

// The ring to draw anew: of the smallest rings of eight or more atoms
// through each stated bond drawn the other way round, the one that holds
// most of them (the smaller of two alike). Its atoms in ring order; empty
// when there is none.
std::vector<unsigned> ringToDraw(const RDKit::ROMol& mol)
{
    const RDKit::RingInfo* ri = mol.getRingInfo();
    const RDKit::Conformer& conf = mol.getConformer();
    std::vector<unsigned> count(ri->numRings(), 0);
    for (const RDKit::Bond* b : mol.bonds()) {
        if (!stated(*b) || drawnAsStated(conf, *b))
            continue;
        int smallest = -1;
        const RDKit::VECT_INT_VECT& bondRings = ri->bondRings();
        for (std::size_t r = 0; r < bondRings.size(); ++r)
            if (bondRings[r].size() >= SmallestTransRing &&
                std::find(bondRings[r].begin(), bondRings[r].end(), int(b->getIdx())) !=
                    bondRings[r].end() &&
                (smallest < 0 || bondRings[r].size() < bondRings[unsigned(smallest)].size()))
                smallest = int(r);
        if (smallest >= 0)
            ++count[unsigned(smallest)];
    }
    int best = -1;
    for (std::size_t r = 0; r < count.size(); ++r)
        if (count[r] &&
            (best < 0 || count[r] > count[unsigned(best)] ||
                (count[r] == count[unsigned(best)] &&
                    ri->atomRings()[r].size() < ri->atomRings()[unsigned(best)].size())))
            best = int(r);
    if (best < 0)
        return {};
    std::vector<unsigned> ring(
        ri->atomRings()[unsigned(best)].begin(), ri->atomRings()[unsigned(best)].end());
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (!mol.getBondBetweenAtoms(ring[i], ring[(i + 1) % ring.size()]))
            return {};
    return ring;
}

// A stated bond of the ring: between ring positions at and at + 1, and
// whether its ring neighbours lie on one side of it.
struct RingGeometryPair
{
    std::size_t at;
    bool cis;
};

std::vector<RingGeometryPair> statedPairs(
    const RDKit::ROMol& mol, const std::vector<unsigned>& ring)
{
    const std::size_t n = ring.size();
    std::vector<RingGeometryPair> pairs;
    for (std::size_t i = 0; i < n; ++i) {
        const RDKit::Bond* b = mol.getBondBetweenAtoms(ring[i], ring[(i + 1) % n]);
        if (!stated(*b))
            continue;
        // The ring neighbour of each end, away from the bond.
        const unsigned before = ring[(i + n - 1) % n], after = ring[(i + 2) % n];
        const unsigned begin = b->getBeginAtomIdx();
        const int ringOfBegin = int(begin == ring[i] ? before : after);
        const int ringOfEnd = int(begin == ring[i] ? after : before);
        bool cis = b->getStereo() == RDKit::Bond::STEREOCIS;
        cis = cis != (b->getStereoAtoms()[0] != ringOfBegin);
        cis = cis != (b->getStereoAtoms()[1] != ringOfEnd);
        pairs.push_back({i, cis});
    }
    return pairs;
}

// The turns (radians, left positive) at each atom of a closed polygon of
// unit bonds, changed as little as the weights allow from the targets: the
// turns add up to one full turn and the bonds lead back to the start. Empty
// when it does not close.
std::vector<double> closed(const std::vector<double>& target, const std::vector<double>& weight)
{
    const std::size_t n = target.size();
    std::vector<double> turn = target, heading(n);
    for (int iteration = 0; iteration < 100; ++iteration) {
        double h = 0.0;
        for (std::size_t k = 0; k < n; ++k)
            heading[k] = h += turn[k];
        double c[3] = {0.0, 0.0, h - 2.0 * Pi};
        for (std::size_t k = 0; k < n; ++k) {
            c[0] += std::cos(heading[k]);
            c[1] += std::sin(heading[k]);
        }
        if (std::fabs(c[0]) + std::fabs(c[1]) + std::fabs(c[2]) < 1e-10)
            return turn;
        // The rows of the Jacobian: how each turn moves the end point and
        // the turns' sum (a turn turns every bond after it).
        std::vector<double> jx(n), jy(n);
        double tailSin = 0.0, tailCos = 0.0;
        for (std::size_t k = n; k-- > 0;) {
            tailSin += std::sin(heading[k]);
            tailCos += std::cos(heading[k]);
            jx[k] = -tailSin;
            jy[k] = tailCos;
        }
        // The least weighted change: turn -= W^-1 J^T (J W^-1 J^T)^-1 c.
        double a[3][3] = {};
        for (std::size_t k = 0; k < n; ++k) {
            const double row[3] = {jx[k], jy[k], 1.0};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    a[i][j] += row[i] * row[j] / weight[k];
        }
        const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
            a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
            a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        if (std::fabs(det) < 1e-12)
            return {};
        double inv[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
                inv[i][j] = (a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1]) / det;
            }
        double y[3];
        for (int i = 0; i < 3; ++i)
            y[i] = inv[i][0] * c[0] + inv[i][1] * c[1] + inv[i][2] * c[2];
        for (std::size_t k = 0; k < n; ++k)
            turn[k] -= (jx[k] * y[0] + jy[k] * y[1] + y[2]) / weight[k];
    }
    return {};
}

struct Point
{
    double x, y;
};

// The polygon's atoms for its turns, the first at the origin.
std::vector<Point> corners(const std::vector<double>& turn)
{
    std::vector<Point> at(turn.size());
    double heading = 0.0;
    for (std::size_t k = 0; k + 1 < turn.size(); ++k) {
        heading += turn[k];
        at[k + 1] = {at[k].x + std::cos(heading), at[k].y + std::sin(heading)};
    }
    return at;
}

// How badly a polygon reads (lower is better); infinity where its bonds
// cross or its atoms pile up.
double badness(const std::vector<double>& turn, const std::vector<double>& ideal,
    const std::vector<double>& weight)
{
    const std::size_t n = turn.size();
    for (double t : turn)
        if (std::fabs(t) > SharpestTurn)
            return std::numeric_limits<double>::infinity();
    const std::vector<Point> at = corners(turn);
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
            if (i || j + 1 < n)
                closest = std::min(closest, std::hypot(at[i].x - at[j].x, at[i].y - at[j].y));
    if (closest < TooClose)
        return std::numeric_limits<double>::infinity();
    auto cross = [](const Point& o, const Point& a, const Point& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (!i && j + 1 == n)
                continue;
            const Point &p = at[i], &q = at[(i + 1) % n], &r = at[j], &s = at[(j + 1) % n];
            if (cross(p, q, r) * cross(p, q, s) < 0 && cross(r, s, p) * cross(r, s, q) < 0)
                return std::numeric_limits<double>::infinity();
        }
    double sum = 0.0;
    for (std::size_t k = 0; k < n; ++k)
        sum += weight[k] * (turn[k] - ideal[k]) * (turn[k] - ideal[k]);
    return sum + 10.0 * std::max(0.0, Apart - closest);
}

// The best polygon's atoms that keeps the stated pairs; empty when none does.
// The signs of the turns for one way of turning the ring: +1 for an atom
// where the ring turns on, -1 where it turns back. Bit k of the mask turns
// back the first atom of a trans pair k (its second where clear), or both
// atoms of a cis pair k.
std::vector<int> turnSigns(std::size_t n, const std::vector<RingGeometryPair>& pairs, unsigned mask)
{
    std::vector<int> sign(n, 1);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const bool bit = (mask >> k) & 1u;
        const std::size_t first = pairs[k].at, second = (pairs[k].at + 1) % n;
        if (pairs[k].cis)
            sign[first] = sign[second] = bit ? -1 : 1;
        else
            sign[bit ? first : second] = -1;
    }
    return sign;
}

// How stiffly each atom of the ring keeps its angle.
std::vector<double> stiffness(const RDKit::ROMol& mol, const std::vector<unsigned>& ring)
{
    std::vector<double> stiff(ring.size(), 1.0);
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const RDKit::Atom* a = mol.getAtomWithIdx(ring[k]);
        bool planar = mol.getRingInfo()->numAtomRings(ring[k]) > 1;
        for (const RDKit::Bond* b : mol.atomBonds(a))
            planar = planar || b->getIsAromatic() || b->getBondType() == RDKit::Bond::DOUBLE ||
                b->getBondType() == RDKit::Bond::AROMATIC;
        if (planar)
            stiff[k] = Stiffness;
    }
    return stiff;
}

// The best polygon's atoms that keeps the stated pairs; empty when none does.
std::vector<Point> polygon(
    const std::vector<RingGeometryPair>& pairs, const std::vector<double>& stiff)
{
    const std::size_t n = stiff.size();
    const std::vector<double> even(n, 1.0);
    std::vector<double> best;
    double bestBadness = std::numeric_limits<double>::infinity();
    for (unsigned mask = 0; mask < (1u << pairs.size()); ++mask) {
        const std::vector<int> sign = turnSigns(n, pairs, mask);
        const long back = std::count(sign.begin(), sign.end(), -1);
        const long on = long(n) - back;
        std::vector<double> ideal(n);
        for (std::size_t k = 0; k < n; ++k)
            ideal[k] = sign[k] * IdealTurn;
        // Started from turns back of the ideal angle and from flatter ones
        // (a smaller ring with two of them needs room), closed with the
        // double bonds' angles kept stiffly and with every angle alike.
        for (const double backTurn : {IdealTurn, 0.75 * IdealTurn, 0.5 * IdealTurn}) {
            // The turns on make up a full turn and the turns back.
            const double onTurn = (2.0 * Pi + double(back) * backTurn) / double(on);
            if (on <= back || onTurn > SharpestTurn)
                continue;
            std::vector<double> target(n);
            for (std::size_t k = 0; k < n; ++k)
                target[k] = sign[k] > 0 ? onTurn : -backTurn;
            for (const std::vector<double>* give :
                std::initializer_list<const std::vector<double>*>{&stiff, &even}) {
                const std::vector<double> turn = closed(target, *give);
                if (turn.empty())
                    continue;
                // The closed polygon must still turn the way each pair asks.
                bool kept = true;
                for (std::size_t k = 0; k < n && kept; ++k)
                    kept = (turn[k] > 0) == (sign[k] > 0);
                if (!kept)
                    continue;
                const double bad = badness(turn, ideal, stiff);
                if (bad < bestBadness) {
                    bestBadness = bad;
                    best = turn;
                }
            }
        }
    }
    return best.empty() ? std::vector<Point>() : corners(best);
}

} // namespace

bool StatedRingLayout::layOut(RDKit::RWMol& mol)
{
    if (!mol.getNumConformers() || !mol.getRingInfo()->isInitialized())
        return false;
    const std::vector<unsigned> ring = ringToDraw(mol);
    if (ring.empty())
        return false;
    const std::vector<RingGeometryPair> pairs = statedPairs(mol, ring);
    if (pairs.empty() || pairs.size() > MostStatedBonds)
        return false;
    const std::vector<Point> at = polygon(pairs, stiffness(mol, ring));
    if (at.empty())
        return false;
    RDGeom::INT_POINT2D_MAP fixed;
    for (std::size_t k = 0; k < ring.size(); ++k)
        fixed[int(ring[k])] =
            RDGeom::Point2D(at[k].x * RDDepict::BOND_LEN, at[k].y * RDDepict::BOND_LEN);
    RDKit::RWMol copy(mol);
    try {
        RDDepict::compute2DCoords(copy, &fixed);
    } catch (const std::exception&) {
        return false;
    }
    RDKit::Conformer& conf = mol.getConformer();
    for (unsigned a = 0; a < mol.getNumAtoms(); ++a)
        conf.setAtomPos(a, copy.getConformer().getAtomPos(a));
    return true;
}

} // namespace Talvo
