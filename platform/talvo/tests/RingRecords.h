#pragma once

// Records whose rings are costly to perceive, made at run time for the tests
// and benchmarks of ring perception: chains of many small rings, and
// clusters of a diamond lattice (thousands of fused rings each) joined by
// two-carbon chains.

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace RingRecords {

// Rings joined in a chain, each bonded to the next at its para position,
// ended by a methyl: "c1ccc(cc1)c1ccc(cc1)C" for two benzene rings,
// "C1CCC(CC1)C1CCC(CC1)C" for two cyclohexane rings.
inline std::string ringChain(std::size_t rings, bool aromatic)
{
    const std::string ring = aromatic ? "c1ccc(cc1)" : "C1CCC(CC1)";
    std::string s;
    s.reserve(ring.size() * rings + 1);
    for (std::size_t i = 0; i < rings; ++i)
        s += ring;
    return s + "C";
}

// A graph of carbon atoms: atoms 0 .. atoms - 1, single bonds.
struct Graph
{
    std::size_t atoms = 0;
    std::vector<std::pair<std::size_t, std::size_t>> bonds;
};

// The ring atoms of a diamond lattice cut to a cube of `cells` unit cells
// a side (atoms of fewer than two bonds pruned until none is left): 2,980
// atoms and 5,412 bonds for 7 cells, one ring system. `clusters` copies,
// each joined to the next by a two-carbon chain.
inline Graph diamondClusters(std::size_t clusters, int cells)
{
    typedef std::array<int, 3> Point;
    const int side = 4 * cells;
    std::set<Point> points;
    const Point base[] = {{0, 0, 0}, {0, 2, 2}, {2, 0, 2}, {2, 2, 0}};
    for (int i = -1; i <= cells; ++i)
        for (int j = -1; j <= cells; ++j)
            for (int k = -1; k <= cells; ++k)
                for (const Point& b : base)
                    for (int shift = 0; shift < 2; ++shift) {
                        const Point p = {
                            4 * i + b[0] + shift, 4 * j + b[1] + shift, 4 * k + b[2] + shift};
                        if (p[0] >= 0 && p[0] <= side && p[1] >= 0 && p[1] <= side && p[2] >= 0 &&
                            p[2] <= side)
                            points.insert(p);
                    }
    std::map<Point, std::set<Point>> adjacent;
    for (const Point& p : points)
        adjacent[p];
    const Point steps[] = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
    for (const Point& p : points)
        for (const Point& d : steps) {
            const Point q = {p[0] + d[0], p[1] + d[1], p[2] + d[2]};
            if (adjacent.count(q)) {
                adjacent[p].insert(q);
                adjacent[q].insert(p);
            }
        }
    for (bool pruned = true; pruned;) {
        pruned = false;
        for (auto it = adjacent.begin(); it != adjacent.end();) {
            if (it->second.size() < 2) {
                for (const Point& q : it->second)
                    adjacent[q].erase(it->first);
                it = adjacent.erase(it);
                pruned = true;
            } else {
                ++it;
            }
        }
    }
    std::map<Point, std::size_t> index;
    for (const auto& entry : adjacent)
        index.emplace(entry.first, index.size());
    std::vector<std::pair<std::size_t, std::size_t>> cluster;
    for (const auto& entry : adjacent)
        for (const Point& q : entry.second)
            if (entry.first < q)
                cluster.emplace_back(index[entry.first], index[q]);

    Graph g;
    const std::size_t size = index.size();
    for (std::size_t c = 0; c < clusters; ++c) {
        const std::size_t first = g.atoms;
        for (const auto& b : cluster)
            g.bonds.emplace_back(first + b.first, first + b.second);
        g.atoms += size;
        if (c + 1 < clusters) {
            // The last atom of this cluster, two chain atoms, the first atom
            // of the next.
            g.bonds.emplace_back(g.atoms - 1, g.atoms);
            g.bonds.emplace_back(g.atoms, g.atoms + 1);
            g.bonds.emplace_back(g.atoms + 1, g.atoms + 2);
            g.atoms += 2;
        }
    }
    return g;
}

// A V3000 SD record of the graph, without coordinates.
inline std::string v3000(const std::string& name, const Graph& g)
{
    std::string s = name + "\n  test\n\n  0  0  0     0  0            999 V3000\n" +
        "M  V30 BEGIN CTAB\nM  V30 COUNTS " + std::to_string(g.atoms) + " " +
        std::to_string(g.bonds.size()) + " 0 0 0\nM  V30 BEGIN ATOM\n";
    for (std::size_t i = 1; i <= g.atoms; ++i)
        s += "M  V30 " + std::to_string(i) + " C 0 0 0 0\n";
    s += "M  V30 END ATOM\nM  V30 BEGIN BOND\n";
    for (std::size_t i = 0; i < g.bonds.size(); ++i)
        s += "M  V30 " + std::to_string(i + 1) + " 1 " + std::to_string(g.bonds[i].first + 1) +
            " " + std::to_string(g.bonds[i].second + 1) + "\n";
    return s + "M  V30 END BOND\nM  V30 END CTAB\nM  END\n$$$$\n";
}

} // namespace RingRecords
