// The hit matrix keeps a bit per entry, each row on words of its own.
#include "model/HitMatrix.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Entries on both sides of a word's end, kept through a resize that makes
// the rows longer and shorter; outside the matrix every entry reads 0.
TEST(HitMatrix, EntriesAcrossWordEndsSurviveResizes)
{
    HitMatrix hits(3, 130);
    const std::vector<std::pair<unsigned, unsigned>> set = {
        {0, 0}, {0, 63}, {0, 64}, {1, 127}, {1, 128}, {2, 129}};
    for (const auto& [r, c] : set)
        hits.set(r, c, 1);
    hits.set(0, 0, 0);
    hits.set(0, 0, 5);
    for (const auto& [r, c] : set)
        EXPECT_EQ(hits.at(r, c), 1) << r << "," << c;
    EXPECT_EQ(hits.at(0, 1), 0);
    EXPECT_EQ(hits.at(3, 0), 0);
    EXPECT_EQ(hits.at(0, 130), 0);

    HitMatrix wider = hits;
    wider.resize(4, 200);
    for (const auto& [r, c] : set)
        EXPECT_EQ(wider.at(r, c), 1) << r << "," << c;
    EXPECT_EQ(wider.at(3, 199), 0);
    EXPECT_NE(wider, hits);

    wider.resize(2, 64);
    EXPECT_EQ(wider.nRows(), 2u);
    EXPECT_EQ(wider.nColumns(), 64u);
    EXPECT_EQ(wider.at(0, 63), 1);
    EXPECT_EQ(wider.at(0, 64), 0);
    EXPECT_EQ(wider.at(1, 127), 0);
    EXPECT_EQ(wider.entries().size(), 128u);
    EXPECT_EQ(wider.entries()[63], 1);
}

// Workers fill different rows at once, as the match calculation does.
TEST(HitMatrix, RowsWrittenByThreadsAtOnce)
{
    const unsigned rows = 8, columns = 1000;
    HitMatrix hits(rows, columns);
    std::vector<std::thread> workers;
    for (unsigned r = 0; r < rows; ++r)
        workers.emplace_back([&hits, r] {
            for (unsigned c = 0; c < columns; ++c)
                hits.set(r, c, (c + r) % 3 == 0);
        });
    for (std::thread& t : workers)
        t.join();
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned c = 0; c < columns; ++c)
            ASSERT_EQ(hits.at(r, c), (c + r) % 3 == 0 ? 1 : 0) << r << "," << c;
}

} // namespace
