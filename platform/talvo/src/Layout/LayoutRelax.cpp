#include "Layout/LayoutRelax.h"

#include "Layout/LayoutChoice.h"

#include <GraphMol/ROMol.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Talvo {

namespace {

// Steps down the strain's gradient, and the atoms it is tried for (each
// step looks at every pair of atoms).
const int RelaxSteps = 500;
const unsigned MaxRelaxAtoms = 200;
// Atoms closer than this many bonds to a bond they are not part of are
// pushed off it.
const double OffBond = 0.5;

double length(const RDGeom::Point3D& p, const RDGeom::Point3D& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The layout's bonds as springs of a bond's length (bonds to a metal keep
// theirs), the angles at each atom as springs between its neighbours, and
// every other pair of atoms closer than a bond pushed apart: the positions
// that lower the strain, found by steps down its gradient.
void spring(RDKit::ROMol& mol, double unit)
{
    RDKit::Conformer& conf = mol.getConformer();
    const unsigned n = mol.getNumAtoms();
    std::vector<RDGeom::Point3D> at = conf.getPositions();
    struct Spring
    {
        unsigned p, q;
        double rest, weight;
    };
    std::vector<Spring> springs;
    std::vector<std::vector<char>> tied(n, std::vector<char>(n, 0));
    for (const RDKit::Bond* b : mol.bonds()) {
        const unsigned p = b->getBeginAtomIdx(), q = b->getEndAtomIdx();
        // A bond to a metal keeps its length, up to twice the others'.
        const double rest = LayoutChoice::toMetal(*b)
            ? std::min(std::max(length(at[p], at[q]), unit), 2.0 * unit)
            : unit;
        springs.push_back({p, q, rest, 1.0});
        tied[p][q] = tied[q][p] = 1;
    }
    for (const RDKit::Atom* a : mol.atoms()) {
        const unsigned c = a->getIdx();
        std::vector<unsigned> around;
        for (const RDKit::Bond* b : mol.atomBonds(a))
            around.push_back(b->getOtherAtomIdx(c));
        for (std::size_t i = 0; i < around.size(); ++i)
            for (std::size_t j = i + 1; j < around.size(); ++j) {
                const unsigned p = around[i], q = around[j];
                const double a1 = std::atan2(at[p].y - at[c].y, at[p].x - at[c].x);
                const double a2 = std::atan2(at[q].y - at[c].y, at[q].x - at[c].x);
                double angle = std::fabs(a1 - a2);
                angle = std::min(angle, 2.0 * std::acos(-1.0) - angle);
                // An angle squeezed shut (a bridge laid on another) opens to
                // half the atom's even share at least.
                angle = std::max(angle, std::acos(-1.0) / double(around.size()));
                if (tied[p][q])
                    continue;
                springs.push_back({p, q, 2.0 * unit * std::sin(0.5 * angle), 0.3});
                tied[p][q] = tied[q][p] = 2;
            }
    }
    std::vector<RDGeom::Point3D> force(n);
    double step = 0.05;
    for (int round = 0; round < RelaxSteps; ++round) {
        std::fill(force.begin(), force.end(), RDGeom::Point3D(0.0, 0.0, 0.0));
        auto pull = [&](unsigned p, unsigned q, double rest, double weight) {
            const double dx = at[q].x - at[p].x, dy = at[q].y - at[p].y;
            const double d = std::max(1e-6 * unit, std::hypot(dx, dy));
            const double f = weight * (d - rest) / d;
            force[p].x += f * dx;
            force[p].y += f * dy;
            force[q].x -= f * dx;
            force[q].y -= f * dy;
        };
        for (const Spring& s : springs)
            pull(s.p, s.q, s.rest, s.weight);
        for (unsigned p = 0; p < n; ++p)
            for (unsigned q = p + 1; q < n; ++q) {
                if (tied[p][q] || std::fabs(at[p].x - at[q].x) >= unit ||
                    std::fabs(at[p].y - at[q].y) >= unit || length(at[p], at[q]) >= unit)
                    continue;
                pull(p, q, unit, 1.0);
            }
        // Atoms off the bonds they are not part of.
        for (const Spring& b : springs) {
            if (b.weight < 1.0)
                continue;
            const RDGeom::Point3D &p = at[b.p], &q = at[b.q];
            const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
            if (len2 < 1e-12)
                continue;
            for (unsigned a = 0; a < n; ++a) {
                if (a == b.p || a == b.q)
                    continue;
                const double t = ((at[a].x - p.x) * dx + (at[a].y - p.y) * dy) / len2;
                if (t <= 0.0 || t >= 1.0)
                    continue;
                const double ex = at[a].x - p.x - t * dx, ey = at[a].y - p.y - t * dy;
                const double d = std::hypot(ex, ey);
                if (d >= OffBond * unit || d < 1e-9)
                    continue;
                const double f = (OffBond * unit - d) / d;
                force[a].x += f * ex;
                force[a].y += f * ey;
                force[b.p].x -= 0.5 * f * ex;
                force[b.p].y -= 0.5 * f * ey;
                force[b.q].x -= 0.5 * f * ex;
                force[b.q].y -= 0.5 * f * ey;
            }
        }
        double moved = 0.0;
        for (unsigned a = 0; a < n; ++a) {
            at[a].x += step * force[a].x;
            at[a].y += step * force[a].y;
            moved = std::max(moved, step * std::hypot(force[a].x, force[a].y));
        }
        // Settled: no atom moves a thousandth of a bond any more.
        if (moved < 1e-3 * unit)
            break;
        if (round == RelaxSteps / 2)
            step *= 0.5;
    }
    for (unsigned a = 0; a < n; ++a)
        conf.setAtomPos(a, at[a]);
}

} // namespace

bool LayoutRelax::relax(RDKit::ROMol& mol, LayoutChoice::Clarity& clarity)
{
    if (!mol.getNumConformers() || mol.getNumBonds() < 2 || mol.getNumAtoms() > MaxRelaxAtoms)
        return false;
    std::vector<double> lengths;
    const RDKit::Conformer& conf = mol.getConformer();
    for (const RDKit::Bond* b : mol.bonds())
        lengths.push_back(
            length(conf.getAtomPos(b->getBeginAtomIdx()), conf.getAtomPos(b->getEndAtomIdx())));
    const RDKit::Conformer saved(conf);
    spring(mol, LayoutChoice::bondUnit(lengths));
    const LayoutChoice::Clarity relaxed = LayoutChoice::clarity(mol);
    if (relaxed.clearerThan(clarity)) {
        clarity = relaxed;
        return true;
    }
    mol.getConformer() = saved;
    return false;
}

} // namespace Talvo
