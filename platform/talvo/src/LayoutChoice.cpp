#include "LayoutChoice.h"

#include <GraphMol/CoordGen.h>
#include <GraphMol/Depictor/DepictUtils.h>
#include <GraphMol/RWMol.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace Talvo {

namespace {

// Below this the pair reads as one atom (or one ring on another).
const double OnOneAnother = 0.3;
// Below this the labels of the pair touch.
const double Crowded = 0.5;
// CoordGen's minimisation grows fast with the atoms (a fifth of a second
// past 120 atoms, on the thread that draws): larger structures keep the
// depictor's layout.
const unsigned MaxCoordGenAtoms = 100;

// CoordGen keeps its ring templates in one static that it fills on its
// first call, and reads the template folder into it on every call.
std::mutex coordGenMutex;

double closestPair(const RDKit::Conformer& conf, unsigned n)
{
    std::vector<std::pair<double, double>> points(n);
    for (unsigned a = 0; a < n; ++a)
        points[a] = {conf.getAtomPos(a).x, conf.getAtomPos(a).y};
    // Sorted along x, a closer pair than the best so far lies within the
    // best distance along x.
    std::sort(points.begin(), points.end());
    double best2 = std::numeric_limits<double>::infinity(), best = best2;
    for (unsigned k = 0; k < n; ++k)
        for (unsigned m = k + 1; m < n; ++m) {
            const double dx = points[m].first - points[k].first;
            if (dx >= best)
                break;
            const double dy = points[m].second - points[k].second;
            const double d2 = dx * dx + dy * dy;
            if (d2 < best2) {
                best2 = d2;
                best = std::sqrt(d2);
            }
        }
    return best;
}

// Stated double-bond geometries the layout draws the other way round, or
// with a reference atom on the bond's line.
unsigned lostGeometries(const RDKit::ROMol& mol)
{
    const RDKit::Conformer& conf = mol.getConformer();
    unsigned lost = 0;
    for (const RDKit::Bond* b : mol.bonds()) {
        const RDKit::Bond::BondStereo st = b->getStereo();
        if (b->getBondType() != RDKit::Bond::DOUBLE ||
            (st != RDKit::Bond::STEREOCIS && st != RDKit::Bond::STEREOTRANS) ||
            b->getStereoAtoms().size() != 2)
            continue;
        const RDGeom::Point3D& p = conf.getAtomPos(b->getBeginAtomIdx());
        const RDGeom::Point3D& q = conf.getAtomPos(b->getEndAtomIdx());
        const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
        auto side = [&](int atom) {
            const RDGeom::Point3D& r = conf.getAtomPos(unsigned(atom));
            const double c = dx * (r.y - p.y) - dy * (r.x - p.x);
            return std::fabs(c) < 1e-3 * len2 ? 0 : (c > 0 ? 1 : -1);
        };
        const int s0 = side(b->getStereoAtoms()[0]), s1 = side(b->getStereoAtoms()[1]);
        const bool cis = st == RDKit::Bond::STEREOCIS;
        if (!s0 || !s1 || (s0 == s1) != cis)
            ++lost;
    }
    return lost;
}

} // namespace

bool LayoutChoice::Clarity::wanting() const
{
    return closest < Crowded || lost > 0;
}

bool LayoutChoice::Clarity::clearerThan(const Clarity& other) const
{
    const bool piled = closest < OnOneAnother, otherPiled = other.closest < OnOneAnother;
    if (piled != otherPiled)
        return !piled;
    if (lost != other.lost)
        return lost < other.lost;
    return std::min(closest, Crowded) > std::min(other.closest, Crowded) + 1e-6;
}

LayoutChoice::Clarity LayoutChoice::clarity(const RDKit::ROMol& mol)
{
    Clarity result;
    const unsigned n = mol.getNumAtoms();
    result.closest = n < 2 || !mol.getNumConformers()
        ? std::numeric_limits<double>::infinity()
        : closestPair(mol.getConformer(), n) / RDDepict::BOND_LEN;
    result.lost = mol.getNumConformers() ? lostGeometries(mol) : 0;
    return result;
}

bool LayoutChoice::coordGen(RDKit::RWMol& mol)
{
    if (mol.getNumAtoms() > MaxCoordGenAtoms || mol.getNumAtoms() < 2)
        return false;
    {
        const std::lock_guard<std::mutex> lock(coordGenMutex);
        RDKit::CoordGen::addCoords(mol);
    }
    // CoordGen's bond length is its own: scaled to the depictor's.
    RDKit::Conformer& conf = mol.getConformer();
    double sum = 0.0;
    unsigned bonds = 0;
    for (const RDKit::Bond* b : mol.bonds()) {
        const RDGeom::Point3D d =
            conf.getAtomPos(b->getBeginAtomIdx()) - conf.getAtomPos(b->getEndAtomIdx());
        sum += std::hypot(d.x, d.y);
        ++bonds;
    }
    if (bonds && sum > 1e-9) {
        const double factor = RDDepict::BOND_LEN * bonds / sum;
        for (unsigned a = 0; a < mol.getNumAtoms(); ++a) {
            RDGeom::Point3D p = conf.getAtomPos(a);
            conf.setAtomPos(a, RDGeom::Point3D(p.x * factor, p.y * factor, 0.0));
        }
    }
    return true;
}

} // namespace Talvo
