/*
 * Finds the bridges of a graph with an iterative depth-first search using low links over a
 * compressed adjacency array. It then joins the ends of every non-bridge edge with union-find. The
 * resulting sets are numbered in order of their lowest node, with node counts and ring counts for
 * each. Self-loops and edges with an end out of range are skipped in every pass.
 */
#include "Perception/RingSystems.h"

#include <algorithm>

namespace Talvo {

std::size_t RingSystems::largestAtoms(std::size_t nodes, const std::vector<Edge>& edges)
{
    const Systems systems = find(nodes, edges);
    // A graph with no cycle has no system, so the result is 0.
    return systems.nodes.empty() ? 0
                                 : *std::max_element(systems.nodes.begin(), systems.nodes.end());
}

RingSystems::Systems RingSystems::find(std::size_t nodes, const std::vector<Edge>& edges)
{
    // Adjacency in one array: the edges of node v are at
    // adjacent[start[v]] .. adjacent[start[v + 1]], each with its edge index.
    std::vector<std::size_t> start(nodes + 1, 0);
    // Counting pass: start[v + 1] collects v's degree and the prefix sum turns the degrees into
    // offsets. For example, degrees 2, 1, 1 give start = 0, 2, 3, 4.
    for (const Edge& e : edges)
        if (e.first != e.second && e.first < nodes && e.second < nodes) {
            ++start[e.first + 1];
            ++start[e.second + 1];
        }
    for (std::size_t v = 0; v < nodes; ++v)
        start[v + 1] += start[v];
    std::vector<std::pair<std::size_t, std::size_t>> adjacent(start[nodes]);
    // fill holds the next free slot in each node's range while the adjacency array is filled.
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        if (e.first == e.second || e.first >= nodes || e.second >= nodes)
            continue;
        adjacent[fill[e.first]++] = {e.second, i};
        adjacent[fill[e.second]++] = {e.first, i};
    }

    // Bridges by depth-first search with low links, on an explicit stack.
    const std::size_t none = std::size_t(-1);
    std::vector<std::size_t> order(nodes, none), low(nodes, 0);
    std::vector<char> bridge(edges.size(), 0);
    // A frame holds the node, the edge that led to it (never walked back) and the next adjacency
    // slot to examine.
    struct Frame
    {
        std::size_t node, parentEdge, next;
    };
    std::vector<Frame> stack;
    std::size_t counter = 0;
    for (std::size_t root = 0; root < nodes; ++root) {
        if (order[root] != none)
            continue;
        order[root] = low[root] = counter++;
        stack.push_back({root, none, start[root]});
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next < start[f.node + 1]) {
                const auto [to, edge] = adjacent[f.next++];
                // Only the edge itself is skipped, not the parent node, so a second edge to the
                // parent counts as a cycle.
                if (edge == f.parentEdge)
                    continue;
                if (order[to] == none) {
                    order[to] = low[to] = counter++;
                    stack.push_back({to, edge, start[to]});
                } else {
                    // An already visited node lowers this node's low link to that node's order.
                    low[f.node] = std::min(low[f.node], order[to]);
                }
                continue;
            }
            // The frame is copied because popping would invalidate the reference f.
            const Frame done = f;
            stack.pop_back();
            if (!stack.empty()) {
                const std::size_t parent = stack.back().node;
                low[parent] = std::min(low[parent], low[done.node]);
                // If the child's subtree reaches nothing at or above the parent except through
                // this edge, the edge is a bridge. For example, on a lone edge 0-1, low[1] = 1 >
                // order[0] = 0.
                if (low[done.node] > order[parent])
                    bridge[done.parentEdge] = 1;
            }
        }
    }

    // Ring systems: nodes joined by edges that are no bridges.
    std::vector<std::size_t> root(nodes);
    for (std::size_t v = 0; v < nodes; ++v)
        root[v] = v;
    // Path halving shortens the trees on each lookup.
    auto rootOf = [&](std::size_t v) {
        while (root[v] != v) {
            root[v] = root[root[v]];
            v = root[v];
        }
        return v;
    };
    std::vector<char> inRing(nodes, 0);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        if (e.first == e.second || e.first >= nodes || e.second >= nodes || bridge[i])
            continue;
        inRing[e.first] = inRing[e.second] = 1;
        root[rootOf(e.first)] = rootOf(e.second);
    }
    Systems systems;
    // Systems are numbered as their nodes are met in increasing order, so the first number goes to
    // the system with the lowest node.
    std::vector<std::size_t> number(nodes, None);
    for (std::size_t v = 0; v < nodes; ++v)
        if (inRing[v]) {
            std::size_t& n = number[rootOf(v)];
            if (n == None) {
                n = systems.nodes.size();
                systems.nodes.push_back(0);
            }
            ++systems.nodes[n];
        }
    systems.ofEdge.assign(edges.size(), None);
    // Each count starts at 1, gains one per edge and loses one per node, giving edges - nodes + 1.
    // Naphthalene, with 11 edges and 10 nodes, gives 2.
    systems.rings.assign(systems.nodes.size(), 1);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        if (e.first != e.second && e.first < nodes && e.second < nodes && !bridge[i]) {
            systems.ofEdge[i] = number[rootOf(e.first)];
            ++systems.rings[systems.ofEdge[i]];
        }
    }
    for (std::size_t k = 0; k < systems.nodes.size(); ++k)
        systems.rings[k] -= systems.nodes[k];
    return systems;
}

} // namespace Talvo
