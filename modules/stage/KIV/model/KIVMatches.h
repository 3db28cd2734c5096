#pragma once

#include "model/HitMatrix.h"

#include <Math/Vector.h>

// The match record of one subgraph view and one structure view. Every index
// is a record id of the view's source, never a position in a filtered view.
// Drawing components keep plain pointers to a bound record and to its count
// vectors, so the owner keeps records in node-based containers.
struct KIVMatches
{
    using HitMatrix = ::HitMatrix;
    using Counts = Math::Vector<int, 0u, Math::DummyVectorAllocator>;

    // One row per structure record id, one column per subgraph record id:
    // entry (r, c) is 1 when structure r contains subgraph c, else 0.
    HitMatrix hits;
    // Entry c: number of structures that contain subgraph c (column sums).
    Counts subgraphHitCounts;
    // Entry r: number of subgraphs that structure r contains (row sums).
    Counts structureHitCounts;
    // Subgraphs with at least one hit.
    int matchedSubgraphs = 0;
    // Structures with at least one hit.
    int matchedStructures = 0;
};
