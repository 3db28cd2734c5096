/*
 * Computes Bertz's complexity index of a heavy-atom graph. It first sorts atoms into symmetry
 * classes by their shortest bond-order weighted distances to the other atoms. It then counts
 * connections, that is pairs of bonds meeting at an atom plus the extra weight of multiple bonds,
 * keyed by the classes they join. The result adds the information content of these connections to
 * that of the atom types.
 */
#include "Model/Complexity.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <tuple>
#include <vector>

namespace Talvo {

namespace {

// Shannon information content (bits) of a distribution of counts.
double infoEntropy(const std::vector<double>& counts)
{
    // infoEntropy gives 0 for an empty or all-zero list, and skips zero counts. For example,
    // counts {1, 1} give 1 bit.
    double total = 0.0;
    for (double c : counts)
        total += c;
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

double bertzComplexity(const HeavyAtomGraph& graph)
{
    std::size_t const n = graph.atomicNumbers.size();
    // An empty graph gives 0.
    if (n == 0)
        return 0.0;
    const std::vector<std::vector<std::pair<int, double>>>& adj = graph.bonds;

    // Symmetry classes: atoms whose 100 smallest bond-order weighted
    // distances (1/order per bond; unreachable atoms count as far away)
    // agree share a class. A search from each atom that stops after 100
    // atoms keeps this linear in the size of large structures.
    const double far = 1e8;
    std::size_t const cutoff = std::min<std::size_t>(n, 100);
    std::map<std::vector<long long>, int> classes;
    std::vector<int> cls(n);
    // dist and done are shared by all the searches and reset through the touched list, so each
    // search costs what it reaches rather than n.
    std::vector<double> dist(n, far);
    std::vector<char> done(n, 0);
    std::vector<std::size_t> touched;
    typedef std::pair<double, int> Item;
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<double> row;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
        dist[i] = 0.0;
        touched.assign(1, i);
        queue.push({0.0, static_cast<int>(i)});
        // Dijkstra's search settles atoms in increasing distance, so row comes out sorted. The
        // search stops after cutoff atoms are settled.
        while (!queue.empty() && row.size() < cutoff) {
            Item top = queue.top();
            queue.pop();
            int v = top.second;
            // Skips queue entries that are stale because a shorter path to the atom was found
            // after they were pushed.
            if (done[v] || top.first > dist[v])
                continue;
            done[v] = 1;
            row.push_back(top.first);
            for (const auto& e : adj[v]) {
                // Each bond weighs 1/order: a double bond 0.5, and an aromatic bond 1/1.5 ≈ 0.667.
                double w = top.first + 1.0 / e.second;
                if (!done[e.first] && w < dist[e.first]) {
                    if (dist[e.first] >= far)
                        touched.push_back(e.first);
                    dist[e.first] = w;
                    queue.push({w, e.first});
                }
            }
        }
        for (std::size_t t : touched) {
            dist[t] = far;
            done[t] = 0;
        }
        // Pads with far for atoms that were not reached, so every key has the same length.
        row.resize(cutoff, far);
        std::vector<long long> key(row.size());
        for (std::size_t k = 0; k < row.size(); ++k)
            key[k] = std::llround(row[k] * 10000.0);
        // emplace keeps the existing class for a repeated key. A new key gets the pre-insertion
        // size plus 1, so classes are numbered from 1.
        auto it = classes.emplace(key, static_cast<int>(classes.size()) + 1).first;
        cls[i] = it->second;
    }

    // Connections: pairs of adjacent bonds through a hinge atom, and the
    // extra connections of multiple bonds, by the classes they join.
    std::map<int, double> atomTypes;
    std::map<std::tuple<int, int, int>, double> connections;
    for (std::size_t a = 0; a < n; ++a) {
        atomTypes[graph.atomicNumbers[a]] += 1.0;
        int hinge = cls[a];
        const auto& nb = adj[a];
        for (std::size_t i = 0; i < nb.size(); ++i) {
            int ni = nb[i].first;
            double oi = nb[i].second;
            // Each multiple bond is counted once (from its lower atom), under a key whose third
            // field is -1. It adds o(o−1)/2: 1 for a double bond, 3 for a triple and 0.375 for an
            // aromatic bond.
            if (oi > 1.0 && ni > static_cast<int>(a)) {
                auto key = std::make_tuple(std::min(hinge, cls[ni]), std::max(hinge, cls[ni]), -1);
                connections[key] += oi * (oi - 1.0) / 2.0;
            }
            // Each unordered pair of bonds at a is keyed by (lower class, hinge class, higher
            // class), and adds the product of the two orders.
            for (std::size_t j = i + 1; j < nb.size(); ++j) {
                int nj = nb[j].first;
                auto key =
                    std::make_tuple(std::min(cls[ni], cls[nj]), hinge, std::max(cls[ni], cls[nj]));
                connections[key] += oi * nb[j].second;
            }
        }
    }
    std::vector<double> conn;
    for (const auto& c : connections)
        conn.push_back(c.second);
    // With no connections, a single entry of 1 makes the connection term 0, since both the entropy
    // and log2(1) are 0.
    if (conn.empty())
        conn.push_back(1.0);
    double total = 0.0;
    for (double c : conn)
        total += c;
    // Multiplying out gives 2·T·log2 T − Σ c·log2 c, where T is the total. This is the usual form
    // of the connection term.
    double connectionIE = total * (infoEntropy(conn) + std::log2(total));
    std::vector<double> types;
    for (const auto& t : atomTypes)
        types.push_back(t.second);
    // Atom types are atomic numbers, and their entropy is weighted by the heavy-atom count.
    double atomTypeIE = static_cast<double>(n) * infoEntropy(types);
    return atomTypeIE + connectionIE;
}

} // namespace Talvo
