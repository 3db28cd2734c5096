/*
 * Finds layouts whose atoms lie almost on top of each other and spreads them by moving whole
 * branches about rotatable bonds. piledUp is the quick test. unpile lists the smaller side of each
 * rotatable bond (smallerSides), then greedily applies the one mirror or turn of one side (apply)
 * that most lowers the crowding score, for at most eight rounds. Each trial move is made on the
 * conformer, scored and undone from a saved copy, so only chosen moves stay.
 */
#include "Layout/PiledParts.h"

#include <GraphMol/Depictor/DepictUtils.h>
#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/ROMol.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Talvo {

namespace {

// The turns of the moves (radians); move 0 mirrors. A bent angle at the
// bond's near atom reads better than two rings on one another.
const double Turns[] = {0.0, 0.35, -0.35, 0.7, -0.7};
// Must equal the number of entries in Turns, which apply indexes by move.
const int Moves = 5;

} // namespace

bool PiledParts::piledUp(const RDKit::ROMol& mol)
{
    const RDKit::Conformer& conf = mol.getConformer();
    const unsigned n = mol.getNumAtoms();
    const double limit = 0.1 * RDDepict::BOND_LEN;
    std::vector<unsigned> order(n);
    for (unsigned i = 0; i < n; ++i)
        order[i] = i;
    // Sorted along x, a close pair lies within the limit of each other.
    std::sort(order.begin(), order.end(),
        [&](unsigned a, unsigned b) { return conf.getAtomPos(a).x < conf.getAtomPos(b).x; });
    for (unsigned k = 0; k < n; ++k) {
        const RDGeom::Point3D& p = conf.getAtomPos(order[k]);
        for (unsigned m = k + 1; m < n; ++m) {
            const RDGeom::Point3D& q = conf.getAtomPos(order[m]);
            // The atoms are sorted by x, so once the x gap reaches the limit no later atom can be
            // close. This keeps the sweep short for spread-out layouts.
            if (q.x - p.x >= limit)
                break;
            if (std::hypot(p.x - q.x, p.y - q.y) < limit)
                return true;
        }
    }
    return false;
}

double PiledParts::crowding(const RDKit::Conformer& conf, unsigned n)
{
    const double near = 0.5 * RDDepict::BOND_LEN;
    double sum = 0.0;
    for (unsigned i = 0; i < n; ++i)
        for (unsigned j = i + 1; j < n; ++j) {
            const RDGeom::Point3D d = conf.getAtomPos(i) - conf.getAtomPos(j);
            const double r = std::hypot(d.x, d.y);
            // Each close pair adds between 1 and 2. A pair on one spot adds 2, a pair a quarter
            // bond length apart adds 1.5, and a pair half a bond length apart or more adds
            // nothing.
            if (r < near)
                sum += 1.0 + (near - r) / near;
        }
    return sum;
}

std::vector<PiledParts::Side> PiledParts::smallerSides(const RDKit::ROMol& mol)
{
    const unsigned n = mol.getNumAtoms();
    std::vector<Side> sides;
    for (int b : RDDepict::getAllRotatableBonds(mol)) {
        const RDKit::Bond* bond = mol.getBondWithIdx(b);
        const unsigned from = bond->getBeginAtomIdx(), to = bond->getEndAtomIdx();
        std::vector<char> seen(n, 0);
        // Marking from keeps the walk from crossing back over the bond.
        seen[from] = seen[to] = 1;
        std::vector<unsigned> side{to}, stack{to};
        while (!stack.empty()) {
            const unsigned at = stack.back();
            stack.pop_back();
            for (const RDKit::Bond* nb : mol.atomBonds(mol.getAtomWithIdx(at))) {
                const unsigned other = nb->getOtherAtomIdx(at);
                if (!seen[other]) {
                    seen[other] = 1;
                    side.push_back(other);
                    stack.push_back(other);
                }
            }
        }
        // The atoms not reached, with from among them, replace the found side. For example, with
        // 10 atoms and 6 found, the other 4 are moved instead. from stays put under every move,
        // since it lies on the mirror line and is the turning point.
        if (side.size() * 2 > n) {
            // The other side is smaller: everything not yet seen, and from.
            std::vector<char> in(n, 0);
            for (unsigned a : side)
                in[a] = 1;
            side.clear();
            for (unsigned a = 0; a < n; ++a)
                if (!in[a] && a != to)
                    side.push_back(a);
        }
        sides.push_back(Side{from, to, side});
    }
    return sides;
}

void PiledParts::apply(RDKit::Conformer& conf, const Side& side, int move)
{
    const RDGeom::Point3D p = conf.getAtomPos(side.from);
    const RDGeom::Point3D q = conf.getAtomPos(side.to);
    const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
    // With both ends on one spot there is no axis, so the side is left as it is.
    if (len2 < 1e-12)
        return;
    const double c = std::cos(Turns[move]), sn = std::sin(Turns[move]);
    for (unsigned a : side.atoms) {
        RDGeom::Point3D r = conf.getAtomPos(a);
        if (move == 0) {
            // t places the foot of r on the bond line at p + t·(dx, dy). The mirror image is twice
            // the foot minus r.
            const double t = ((r.x - p.x) * dx + (r.y - p.y) * dy) / len2;
            r.x = 2 * (p.x + t * dx) - r.x;
            r.y = 2 * (p.y + t * dy) - r.y;
        } else {
            const double x = r.x - p.x, y = r.y - p.y;
            r.x = p.x + c * x - sn * y;
            r.y = p.y + sn * x + c * y;
        }
        conf.setAtomPos(a, r);
    }
}

void PiledParts::unpile(RDKit::ROMol& mol)
{
    RDKit::Conformer& conf = mol.getConformer();
    const unsigned n = mol.getNumAtoms();
    if (n > 300)
        return;
    const std::vector<Side> sides = smallerSides(mol);
    std::vector<RDGeom::Point3D> saved(n);
    auto save = [&] {
        for (unsigned a = 0; a < n; ++a)
            saved[a] = conf.getAtomPos(a);
    };
    auto restore = [&] {
        for (unsigned a = 0; a < n; ++a)
            conf.setAtomPos(a, saved[a]);
    };
    double score = crowding(conf, n);
    // A bounded amount of work (each score looks at every pair of atoms):
    // some milliseconds at most, even for the largest structures laid out.
    long budget = 5000000L;
    const long perScore = long(n) * long(n) / 2 + 1;
    // With 300 atoms, perScore is 45001, so the budget allows about 111 scorings across all
    // rounds.
    for (int round = 0; round < 8 && score > 0.0 && budget > 0; ++round) {
        // best equal to sides.size() means no move has helped yet. The 1e-9 margin keeps ties and
        // rounding noise from counting as gains.
        std::size_t best = sides.size();
        int bestMove = 0;
        double bestScore = score;
        save();
        for (std::size_t k = 0; k < sides.size(); ++k)
            for (int m = 0; m < Moves && budget > 0; ++m) {
                apply(conf, sides[k], m);
                const double s = crowding(conf, n);
                budget -= perScore;
                // Every trial must start from this round's layout, or the trial moves would pile
                // up on one another.
                restore();
                if (s < bestScore - 1e-9) {
                    bestScore = s;
                    best = k;
                    bestMove = m;
                }
            }
        if (best == sides.size())
            break;
        apply(conf, sides[best], bestMove);
        // The loop ends once no pair is closer than half a bond length and the score is 0.
        score = bestScore;
    }
}

} // namespace Talvo
