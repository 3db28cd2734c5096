/*
 * Computes a Bertz-style complexity index over the heavy atoms of a compound. Heavy atoms are
 * renumbered densely, and the bonds between them become a weighted adjacency list in which
 * aromatic bonds weigh 1.5. All-pairs shortest paths with edge length 1/order give each atom a
 * distance row, and equal rounded sorted rows define symmetry classes. Pairs of bonds meeting at
 * an atom and the surplus of multiple bonds are counted by class, and the result adds the
 * information content of those counts to that of the element counts.
 */
#include "Complexity.h"

#include <Talvo/Compound.h>

#include "BuiltinProperty.h"

#include <NexaBase/Any.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace Talvo {

namespace {

// Shannon information content (bits) of a distribution of counts.
double infoEntropy(std::vector<double> const& counts)
{
    double total = 0.0;
    for (double c : counts)
        total += c;
    // An empty or all-zero distribution carries no information, and returning early keeps the
    // division below away from zero. For counts {1, 1}, p is 0.5 for each and h is 1 bit.
    if (total <= 0.0)
        return 0.0;
    double h = 0.0;
    for (double c : counts)
        if (c > 0.0) {
            double p = c / total;
            h -= p * std::log2(p);
        }
    return h;
}

} // namespace

double bertzComplexity(Compound const& compound)
{
    // Heavy-atom graph.
    std::vector<int> heavyIndex(compound.nAtom(), -1);
    std::vector<Atom const*> atoms;
    for (Atom const* a : compound.atoms())
        if (a->element() != HYDROGEN) {
            heavyIndex[a->index()] = static_cast<int>(atoms.size());
            atoms.push_back(a);
        }
    std::size_t const n = atoms.size();
    if (n == 0)
        return 0.0;

    PropertyKey const orderKey = builtinKey(Builtin::B_BOORD);
    PropertyKey const aromaticKey = builtinKey(Builtin::B_AROMATIC);
    std::vector<std::vector<std::pair<int, double> > > adj(n);
    for (SigmaSys const* b : compound.bonds()) {
        int i = heavyIndex[b->firstAtom().index()];
        int j = heavyIndex[b->secondAtom().index()];
        // A bond with a hydrogen on one end has -1 there and stays out of the heavy-atom graph.
        if (i < 0 || j < 0)
            continue;
        // An aromatic bond counts as order 1.5 whatever its stored order; this weight gives both
        // the distance 1/o and the connection counts.
        double o = b->getProperty(aromaticKey)->toBool() ? 1.5 : static_cast<double>(b->getProperty(orderKey)->toInt());
        adj[i].emplace_back(j, o);
        adj[j].emplace_back(i, o);
    }

    // Symmetry classes: atoms with the same sorted row of bond-order
    // weighted distances (1/order per bond) share a class.
    double const far = 1e8;
    // far marks unreachable pairs; atoms in separate fragments keep it, and it stays far above any
    // real path length.
    std::vector<double> d(n * n, far);
    for (std::size_t i = 0; i < n; ++i) {
        d[i * n + i] = 0.0;
        for (auto const& e : adj[i])
            d[i * n + e.first] = std::min(d[i * n + e.first], 1.0 / e.second);
    }
    // Floyd–Warshall over the n×n matrix, with O(n³) time and n² doubles of memory; a row whose
    // d[i][k] is far is skipped, since it cannot shorten any path.
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = 0; i < n; ++i) {
            double dik = d[i * n + k];
            if (dik >= far)
                continue;
            for (std::size_t j = 0; j < n; ++j) {
                double v = dik + d[k * n + j];
                if (v < d[i * n + j])
                    d[i * n + j] = v;
            }
        }
    std::map<std::vector<long long>, int> classes;
    std::vector<int> cls(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<double> row(d.begin() + i * n, d.begin() + (i + 1) * n);
        std::sort(row.begin(), row.end());
        // Only the 100 smallest distances form the key, so atoms that differ only beyond those
        // share a class.
        if (row.size() > 100)
            row.resize(100);
        std::vector<long long> key(row.size());
        for (std::size_t k = 0; k < row.size(); ++k)
            key[k] = std::llround(row[k] * 10000.0);
        // emplace keeps the first id for a repeated key, and new keys get ids 1, 2, 3 in order of
        // first appearance.
        auto it = classes.emplace(key, static_cast<int>(classes.size()) + 1).first;
        cls[i] = it->second;
    }

    // Connections: pairs of adjacent bonds through a hinge atom, and the
    // extra connections of multiple bonds, by the classes they join.
    std::map<int, double> atomTypes;
    std::map<std::tuple<int, int, int>, double> connections;
    for (std::size_t a = 0; a < n; ++a) {
        atomTypes[atoms[a]->element().atomicNumber()] += 1.0;
        int hinge = cls[a];
        auto const& nb = adj[a];
        for (std::size_t i = 0; i < nb.size(); ++i) {
            int ni = nb[i].first;
            double oi = nb[i].second;
            // Each multiple bond is counted once, from its lower-indexed end: a double bond adds
            // 2·1/2 = 1 and an aromatic bond 1.5·0.5/2 = 0.375. The -1 cannot clash with the
            // bond-pair keys, whose third class is at least 1.
            if (oi > 1.0 && ni > static_cast<int>(a)) {
                auto key = std::make_tuple(std::min(hinge, cls[ni]), std::max(hinge, cls[ni]), -1);
                connections[key] += oi * (oi - 1.0) / 2.0;
            }
            for (std::size_t j = i + 1; j < nb.size(); ++j) {
                int nj = nb[j].first;
                // The outer classes are sorted so that a pair reads the same either way round, and
                // its weight is the product of the two bond orders.
                auto key = std::make_tuple(std::min(cls[ni], cls[nj]), hinge, std::max(cls[ni], cls[nj]));
                connections[key] += oi * nb[j].second;
            }
        }
    }
    std::vector<double> conn;
    for (auto const& c : connections)
        conn.push_back(c.second);
    // With no pair and no multiple bond, one connection of weight 1 keeps the logarithm defined
    // and adds 0. For ethane this gives total 1, entropy 0 and log2(1) = 0.
    if (conn.empty())
        conn.push_back(1.0);
    double total = 0.0;
    for (double c : conn)
        total += c;
    // This equals 2·T·log2 T − Σ c·log2 c, where T is the sum of the connection weights.
    double connectionIE = total * (infoEntropy(conn) + std::log2(total));
    std::vector<double> types;
    for (auto const& t : atomTypes)
        types.push_back(t.second);
    // The element term is n times the entropy of the element counts, so an all-carbon skeleton
    // contributes 0.
    double atomTypeIE = static_cast<double>(n) * infoEntropy(types);
    return atomTypeIE + connectionIE;
}

} // namespace Talvo
