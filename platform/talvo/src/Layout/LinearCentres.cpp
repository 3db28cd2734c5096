#include "Layout/LinearCentres.h"

#include <GraphMol/Depictor/DepictUtils.h>
#include <GraphMol/PeriodicTable.h>
#include <GraphMol/ROMol.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Talvo {

namespace {

// Centres bent by less than this (radians) are left as they are.
const double StraightEnough = 1e-3;
// Atoms closer than this share of a bond length read as one.
const double TooClose = 0.5;

// Whether the atom is a linear centre of the chain: two bonds, not in a
// ring, cumulated or triple-and-single, and no valence electron left over
// for a lone pair.
bool linearCentre(const RDKit::ROMol& mol, const RDKit::Atom* atom)
{
    if (atom->getDegree() != 2 || mol.getRingInfo()->numAtomRings(atom->getIdx()) > 0)
        return false;
    int orders[2] = {0, 0}, k = 0;
    for (const RDKit::Bond* b : mol.atomBonds(atom)) {
        switch (b->getBondType()) {
        case RDKit::Bond::SINGLE:
            orders[k++] = 1;
            break;
        case RDKit::Bond::DOUBLE:
            orders[k++] = 2;
            break;
        case RDKit::Bond::TRIPLE:
            orders[k++] = 3;
            break;
        default:
            return false;
        }
    }
    if (orders[0] + orders[1] != 4 || orders[0] == 0 || orders[1] == 0)
        return false;
    if (atom->getTotalNumHs() > 0 || atom->getNumRadicalElectrons() > 0)
        return false;
    const int outer = RDKit::PeriodicTable::getTable()->getNouterElecs(atom->getAtomicNum());
    return outer - 4 - atom->getFormalCharge() == 0;
}

} // namespace

void LinearCentres::straighten(RDKit::ROMol& mol)
{
    if (!mol.getNumConformers() || !mol.getRingInfo()->isInitialized())
        return;
    RDKit::Conformer& conf = mol.getConformer();
    const unsigned n = mol.getNumAtoms();
    for (const RDKit::Atom* atom : mol.atoms()) {
        if (!linearCentre(mol, atom))
            continue;
        const unsigned centre = atom->getIdx();
        unsigned ends[2], k = 0;
        for (const RDKit::Atom* nb : mol.atomNeighbors(atom))
            ends[k++] = nb->getIdx();
        const RDGeom::Point3D c = conf.getAtomPos(centre);
        const RDGeom::Point3D u = conf.getAtomPos(ends[0]) - c;
        const RDGeom::Point3D v = conf.getAtomPos(ends[1]) - c;
        const double bend =
            std::acos(-1.0) - std::fabs(std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y));
        if (bend < StraightEnough)
            continue;
        // The centre is in no ring: each neighbour leads to a part of its
        // own. The smaller part turns about the centre until it lies opposite
        // the other bond.
        std::vector<std::vector<unsigned>> sides(2);
        for (int s = 0; s < 2; ++s) {
            std::vector<char> seen(n, 0);
            seen[centre] = seen[ends[s]] = 1;
            std::vector<unsigned> stack{ends[s]};
            while (!stack.empty()) {
                const unsigned at = stack.back();
                stack.pop_back();
                sides[s].push_back(at);
                for (const RDKit::Atom* nb : mol.atomNeighbors(mol.getAtomWithIdx(at)))
                    if (!seen[nb->getIdx()]) {
                        seen[nb->getIdx()] = 1;
                        stack.push_back(nb->getIdx());
                    }
            }
        }
        const int moved = sides[1].size() <= sides[0].size() ? 1 : 0;
        const RDGeom::Point3D& fixedDir = moved ? u : v;
        const RDGeom::Point3D& movedDir = moved ? v : u;
        const double turn =
            std::atan2(-fixedDir.y, -fixedDir.x) - std::atan2(movedDir.y, movedDir.x);
        const double cs = std::cos(turn), sn = std::sin(turn);
        std::vector<char> inMoved(n, 0);
        for (unsigned a : sides[moved])
            inMoved[a] = 1;
        // The closest the moved part comes to the rest of the molecule.
        auto closest = [&](const std::vector<RDGeom::Point3D>& at) {
            double d = std::numeric_limits<double>::infinity();
            for (unsigned a : sides[moved])
                for (unsigned b = 0; b < n; ++b)
                    if (!inMoved[b] && b != centre) {
                        const RDGeom::Point3D& q = conf.getAtomPos(b);
                        d = std::min(d, std::hypot(at[a].x - q.x, at[a].y - q.y));
                    }
            return d;
        };
        std::vector<RDGeom::Point3D> before(n), after(n);
        for (unsigned a : sides[moved]) {
            before[a] = conf.getAtomPos(a);
            const double x = before[a].x - c.x, y = before[a].y - c.y;
            after[a] = RDGeom::Point3D(c.x + cs * x - sn * y, c.y + sn * x + cs * y, before[a].z);
        }
        // Straight, unless that brings an atom within half a bond length of
        // another where the bend kept them further apart.
        const double near = closest(after);
        if (near < TooClose * RDDepict::BOND_LEN && near < closest(before))
            continue;
        for (unsigned a : sides[moved])
            conf.setAtomPos(a, after[a]);
    }
}

} // namespace Talvo
