// The match record of a pair of sources: empty when made, its hits row
// after row, copied with storage of its own.
#include "model/KIVMatches.h"

#include <gtest/gtest.h>

TEST(KIVMatches, DefaultRecordIsEmptyAndEntriesAreRowMajor)
{
    KIVMatches record;
    EXPECT_EQ(record.hits.nRows(), 0u);
    EXPECT_EQ(record.hits.nColumns(), 0u);
    EXPECT_TRUE(record.subgraphHitCounts.empty());
    EXPECT_TRUE(record.structureHitCounts.empty());
    EXPECT_EQ(record.matchedSubgraphs, 0);
    EXPECT_EQ(record.matchedStructures, 0);

    record.hits.resize(2, 3); // 2 structures, 3 subgraphs
    record.hits.set(1, 2, 1);
    EXPECT_EQ(record.hits.entries()[5], 1);

    KIVMatches copy = record; // own storage
    copy.hits.set(1, 2, 0);
    EXPECT_EQ(record.hits.at(1, 2), 1);
}
