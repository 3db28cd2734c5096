#pragma once

// Ring systems of a graph: the atoms joined by bonds that lie on a cycle
// (bonds that are no bridge), fused rings and rings sharing atoms together.
// Found in time linear in the size of the graph, without recursion.

#include <cstddef>
#include <utility>
#include <vector>

namespace Talvo {

class RingSystems
{
public:
    typedef std::pair<std::size_t, std::size_t> Edge;

    // The number of atoms of the largest ring system of a graph of `nodes`
    // nodes (0 to nodes - 1); 0 when it has no cycle. An edge from a node to
    // itself is no cycle; two edges between the same nodes make one.
    static std::size_t largestAtoms(std::size_t nodes, const std::vector<Edge>& edges);

    // The ring systems of the graph, numbered in the order of their first
    // node: the system of each edge (None for an edge on no cycle), the
    // number of nodes of each system and the number of its rings (edges
    // less nodes plus one).
    static constexpr std::size_t None = std::size_t(-1);
    struct Systems
    {
        std::vector<std::size_t> ofEdge;
        std::vector<std::size_t> nodes;
        std::vector<std::size_t> rings;
    };
    static Systems find(std::size_t nodes, const std::vector<Edge>& edges);
};

} // namespace Talvo
