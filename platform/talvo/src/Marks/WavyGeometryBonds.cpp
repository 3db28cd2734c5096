#include "Marks/WavyGeometryBonds.h"

#include <algorithm>
#include <limits>

namespace Talvo {

namespace {

using Style = StereoMark::Style;

struct Graph
{
    const std::vector<WavyGeometryBonds::Bond>& bonds;
    std::vector<std::vector<unsigned>> atomBonds;

    unsigned other(unsigned bond, unsigned atom) const
    {
        return bonds[bond].first == atom ? bonds[bond].second : bonds[bond].first;
    }

    // The atom where a cumulated chain ends, walking from `at` away from
    // `from` over double bonds while each atom has exactly two, both double.
    unsigned chainEnd(unsigned at, unsigned from) const
    {
        for (std::size_t guard = 0; guard < bonds.size(); ++guard) {
            int next = -1;
            unsigned doubles = 0;
            for (unsigned k : atomBonds[at])
                if (bonds[k].order == 2) {
                    ++doubles;
                    if (other(k, at) != from)
                        next = int(other(k, at));
                }
            if (doubles != 2 || atomBonds[at].size() != 2 || next < 0)
                return at;
            from = at;
            at = unsigned(next);
        }
        return at;
    }
};

} // namespace

unsigned WavyGeometryBonds::place(
    const std::vector<Bond>& bonds, const std::vector<Atom>& atoms, std::vector<StereoMark>& marks)
{
    Graph g{bonds, std::vector<std::vector<unsigned>>(atoms.size())};
    for (unsigned k = 0; k < bonds.size(); ++k) {
        if (bonds[k].first >= atoms.size() || bonds[k].second >= atoms.size() || k >= marks.size())
            return 0;
        g.atomBonds[bonds[k].first].push_back(k);
        g.atomBonds[bonds[k].second].push_back(k);
    }
    std::vector<char> open(bonds.size(), 0);
    for (unsigned k = 0; k < bonds.size(); ++k)
        open[k] = bonds[k].order == 2 && marks[k].style == Style::Either;
    // A single bond at a double bond whose geometry stays shown would make
    // that geometry read as unknown too.
    // 2 for a single bond that touches a double bond of shown geometry, 1
    // for one that touches another double bond of unknown geometry (one
    // wavy bond would then stand for both), 0 otherwise.
    // The double bonds of a cumulated chain show no geometry of their own.
    auto cumulated = [&](unsigned bond) {
        for (unsigned atom : {bonds[bond].first, bonds[bond].second}) {
            unsigned doubles = 0;
            for (unsigned k : g.atomBonds[atom])
                doubles += bonds[k].order == 2;
            if (doubles > 1)
                return true;
        }
        return false;
    };
    auto touchesGeometry = [&](unsigned single, unsigned own) {
        int worst = 0;
        for (unsigned atom : {bonds[single].first, bonds[single].second})
            for (unsigned k : g.atomBonds[atom])
                if (k != own && bonds[k].order == 2 && bonds[k].showsGeometry && !cumulated(k))
                    worst = std::max(worst, open[k] ? 1 : 2);
        return worst;
    };
    unsigned leftPlain = 0;
    for (unsigned k = 0; k < bonds.size(); ++k) {
        if (!open[k])
            continue;
        marks[k].style = Style::Plain;
        marks[k].narrow = bonds[k].first;
        // One wavy bond already at the double bond (a file's own) says it.
        bool said = false;
        int best = -1, bestEnd = 0;
        unsigned bestScore = std::numeric_limits<unsigned>::max();
        for (unsigned end : {bonds[k].first, bonds[k].second}) {
            const unsigned tip = g.chainEnd(end, g.other(k, end));
            for (unsigned s : g.atomBonds[tip]) {
                if (s == k || bonds[s].order != 1)
                    continue;
                if (marks[s].style == Style::Either) {
                    said = true;
                    continue;
                }
                const unsigned sub = g.other(s, tip);
                const int touches = touchesGeometry(s, k);
                if (marks[s].style != Style::Plain || !atoms[sub].shown || !atoms[tip].shown ||
                    (touches == 2 && !bonds[k].turned))
                    continue;
                const unsigned score = (touches == 2 ? 16u : 0u) + (bonds[s].ring ? 8u : 0u) +
                    (touches ? 4u : 0u) + (atoms[sub].centre ? 2u : 0u) +
                    (atoms[sub].labelled ? 1u : 0u);
                if (score < bestScore || (score == bestScore && int(s) < best)) {
                    bestScore = score;
                    best = int(s);
                    bestEnd = int(tip);
                }
            }
        }
        if (said)
            continue;
        if (best < 0) {
            ++leftPlain;
            continue;
        }
        marks[unsigned(best)] = StereoMark{Style::Either, unsigned(bestEnd)};
    }
    return leftPlain;
}

} // namespace Talvo
