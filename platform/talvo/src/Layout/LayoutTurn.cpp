#include "Layout/LayoutTurn.h"

#include <GraphMol/ROMol.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Talvo {

namespace {

// A layout at least this many times as long as it is wide runs along x.
const double Long = 3.0;
// A direction within this share of the longest extent counts as long as it;
// one on the grid of 30 degrees is then taken.
const double NearlyAsLong = 0.97;
// A long layout whose extent along x is at least this share of its longest
// stays as it is.
const double Along = 0.9;

} // namespace

void LayoutTurn::alongWidth(RDKit::ROMol& mol)
{
    if (!mol.getNumConformers() || mol.getNumAtoms() < 3)
        return;
    RDKit::Conformer& conf = mol.getConformer();
    const unsigned n = mol.getNumAtoms();
    const double pi = std::acos(-1.0);
    const double inf = std::numeric_limits<double>::infinity();
    // The extents along x and y of the layout turned by angle.
    auto extents = [&](double angle) {
        const double c = std::cos(angle), s = std::sin(angle);
        double minX = inf, maxX = -inf, minY = inf, maxY = -inf;
        for (unsigned a = 0; a < n; ++a) {
            const RDGeom::Point3D& p = conf.getAtomPos(a);
            const double x = c * p.x - s * p.y, y = s * p.x + c * p.y;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        return std::make_pair(maxX - minX, maxY - minY);
    };
    // The direction of the longest extent, in steps of 5 degrees; one on
    // the grid of 30 degrees (which keeps ring bonds on their directions)
    // where that is nearly as long.
    double longest = 0.0, longestAngle = 0.0, lattice = 0.0, latticeAngle = 0.0;
    for (int k = 0; k < 36; ++k) {
        const double angle = k * pi / 36.0;
        const double w = extents(angle).first;
        if (w > longest + 1e-9) {
            longest = w;
            longestAngle = angle;
        }
        if (k % 6 == 0 && w > lattice + 1e-9) {
            lattice = w;
            latticeAngle = angle;
        }
    }
    if (lattice >= NearlyAsLong * longest)
        longestAngle = latticeAngle;
    const std::pair<double, double> kept = extents(0.0);
    const std::pair<double, double> turned = extents(longestAngle);
    if (turned.first < Long * turned.second || kept.first >= Along * turned.first)
        return;
    const double angle = longestAngle;
    const double c = std::cos(angle), s = std::sin(angle);
    for (unsigned a = 0; a < n; ++a) {
        const RDGeom::Point3D p = conf.getAtomPos(a);
        conf.setAtomPos(a, RDGeom::Point3D(c * p.x - s * p.y, s * p.x + c * p.y, p.z));
    }
}

} // namespace Talvo
