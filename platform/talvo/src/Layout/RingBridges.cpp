#include "Layout/RingBridges.h"

#include "Layout/LayoutChoice.h"

#include <GraphMol/Depictor/DepictUtils.h>
#include <GraphMol/ROMol.h>
#include <GraphMol/RingInfo.h>

#include <algorithm>
#include <vector>

namespace Talvo {

namespace {

// Pairs closer than this (in bond lengths) are what a mirror must clear.
const double Crowded = 0.5;
// The search looks at every pair of bridgeheads of a crowded ring: rings
// of bridged systems are small.
const unsigned MaxAtoms = 150;
const std::size_t MaxRing = 12;

// The atoms reached from start without passing the two bridgeheads.
std::vector<unsigned> side(const RDKit::ROMol& mol, unsigned start, unsigned u, unsigned v)
{
    std::vector<char> seen(mol.getNumAtoms(), 0);
    seen[u] = seen[v] = seen[start] = 1;
    std::vector<unsigned> found{start}, stack{start};
    while (!stack.empty()) {
        const unsigned at = stack.back();
        stack.pop_back();
        for (const RDKit::Bond* b : mol.atomBonds(mol.getAtomWithIdx(at))) {
            const unsigned other = b->getOtherAtomIdx(at);
            if (!seen[other]) {
                seen[other] = 1;
                found.push_back(other);
                stack.push_back(other);
            }
        }
    }
    return found;
}

void mirror(RDKit::Conformer& conf, const std::vector<unsigned>& atoms, unsigned u, unsigned v)
{
    const RDGeom::Point3D p = conf.getAtomPos(u), q = conf.getAtomPos(v);
    const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
    if (len2 < 1e-12)
        return;
    for (unsigned a : atoms) {
        RDGeom::Point3D r = conf.getAtomPos(a);
        const double t = ((r.x - p.x) * dx + (r.y - p.y) * dy) / len2;
        r.x = 2 * (p.x + t * dx) - r.x;
        r.y = 2 * (p.y + t * dy) - r.y;
        conf.setAtomPos(a, r);
    }
}

} // namespace

void RingBridges::unfold(RDKit::ROMol& mol)
{
    const unsigned n = mol.getNumAtoms();
    if (n > MaxAtoms || !mol.getNumConformers() || !mol.getRingInfo()->isInitialized())
        return;
    RDKit::Conformer& conf = mol.getConformer();
    const RDKit::RingInfo* rings = mol.getRingInfo();
    LayoutChoice::Clarity now = LayoutChoice::clarity(mol);
    for (int round = 0; round < 4 && now.closest < Crowded; ++round) {
        // The bridges of the rings of atoms in crowded pairs: for each pair
        // of ring atoms with three or more bonds, the part on the crowded
        // atom's side of them, where it meets the rest at both.
        std::vector<char> crowded(n, 0);
        const double limit = Crowded * RDDepict::BOND_LEN;
        for (unsigned i = 0; i < n; ++i)
            for (unsigned j = i + 1; j < n; ++j) {
                const RDGeom::Point3D d = conf.getAtomPos(i) - conf.getAtomPos(j);
                if (d.x * d.x + d.y * d.y < limit * limit)
                    crowded[i] = crowded[j] = 1;
            }
        std::vector<unsigned> bestSide;
        unsigned bestU = 0, bestV = 0;
        LayoutChoice::Clarity best = now;
        for (const std::vector<int>& ring : rings->atomRings()) {
            if (ring.size() > MaxRing)
                continue;
            for (int start : ring) {
                if (!crowded[unsigned(start)])
                    continue;
                for (std::size_t a = 0; a < ring.size(); ++a)
                    for (std::size_t b = a + 1; b < ring.size(); ++b) {
                        const unsigned u = unsigned(ring[a]), v = unsigned(ring[b]);
                        if (u == unsigned(start) || v == unsigned(start) ||
                            mol.getAtomWithIdx(u)->getDegree() < 3 ||
                            mol.getAtomWithIdx(v)->getDegree() < 3)
                            continue;
                        const std::vector<unsigned> part = side(mol, unsigned(start), u, v);
                        if (part.size() * 2 > n)
                            continue;
                        mirror(conf, part, u, v);
                        const LayoutChoice::Clarity tried = LayoutChoice::clarity(mol);
                        mirror(conf, part, u, v);
                        if (tried.clearerThan(best)) {
                            best = tried;
                            bestSide = part;
                            bestU = u;
                            bestV = v;
                        }
                    }
            }
        }
        if (bestSide.empty())
            break;
        mirror(conf, bestSide, bestU, bestV);
        now = best;
    }
}

} // namespace Talvo
