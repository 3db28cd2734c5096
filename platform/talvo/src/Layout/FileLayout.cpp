#include "Layout/FileLayout.h"

#include <GraphMol/ROMol.h>

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Talvo {

namespace {

// Z values below this are noise of a flat layout.
const double FlatNoise = 1e-4;
// Atoms closer than this share of the mean bond length are on top of each
// other.
const double CoincidentShare = 0.1;

} // namespace

bool FileLayout::usable(const RDKit::ROMol& mol)
{
    const RDKit::Conformer& conf = mol.getConformer();
    const unsigned n = mol.getNumAtoms();
    bool offOrigin = false;
    for (unsigned i = 0; i < n; ++i) {
        const RDGeom::Point3D& p = conf.getAtomPos(i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
        if (std::fabs(p.z) > FlatNoise)
            return false;
        offOrigin = offOrigin || p.x != 0.0 || p.y != 0.0;
    }
    if (!offOrigin)
        return false;
    double sum = 0.0;
    unsigned counted = 0;
    auto heavy = [&](unsigned i) { return mol.getAtomWithIdx(i)->getAtomicNum() != 1; };
    for (const RDKit::Bond* b : mol.bonds()) {
        if (!heavy(b->getBeginAtomIdx()) || !heavy(b->getEndAtomIdx()))
            continue;
        const double d =
            (conf.getAtomPos(b->getBeginAtomIdx()) - conf.getAtomPos(b->getEndAtomIdx())).length();
        if (d > 0.0) {
            sum += d;
            ++counted;
        }
    }
    if (!counted)
        return true;
    // Atoms are binned on a grid of the threshold's size: a close pair lies
    // in the same or a neighbouring cell, so the check stays linear.
    const double limit = CoincidentShare * sum / counted;
    std::unordered_map<std::int64_t, std::vector<unsigned>> cells;
    cells.reserve(n);
    auto key = [](std::int64_t cx, std::int64_t cy) { return cx * 4000037 + cy; };
    for (unsigned i = 0; i < n; ++i) {
        if (!heavy(i))
            continue;
        const RDGeom::Point3D& p = conf.getAtomPos(i);
        const auto cx = static_cast<std::int64_t>(std::floor(p.x / limit));
        const auto cy = static_cast<std::int64_t>(std::floor(p.y / limit));
        for (std::int64_t ox = -1; ox <= 1; ++ox)
            for (std::int64_t oy = -1; oy <= 1; ++oy) {
                auto it = cells.find(key(cx + ox, cy + oy));
                if (it == cells.end())
                    continue;
                for (unsigned j : it->second) {
                    const RDGeom::Point3D& q = conf.getAtomPos(j);
                    if (std::hypot(p.x - q.x, p.y - q.y) < limit)
                        return false;
                }
            }
        cells[key(cx, cy)].push_back(i);
    }
    return true;
}

} // namespace Talvo
