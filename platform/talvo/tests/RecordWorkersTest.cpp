#include <Talvo/RecordWorkers.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every index runs once whatever the number of workers; an exception of one
// index becomes that index's failure and the others still run.
TEST(RecordWorkers, EachIndexRunsOnceAndAFailureStaysWithItsIndex)
{
    for (unsigned workers : {1u, 2u, 8u, 64u}) {
        SCOPED_TRACE(workers);
        const std::size_t count = 1000;
        std::vector<std::atomic<int>> runs(count);
        std::vector<std::string> failures(count);
        Talvo::forEachIndex(
            count, workers,
            [&](std::size_t i) {
                ++runs[i];
                if (i % 97 == 5)
                    throw std::runtime_error("bad " + std::to_string(i));
                if (i == 500)
                    throw 42;
            },
            [&](std::size_t i, const std::string& message) { failures[i] = message; });
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(runs[i].load(), 1) << i;
            const std::string expected = i % 97 == 5 ? "bad " + std::to_string(i)
                : i == 500                           ? "The calculation failed"
                                                     : "";
            EXPECT_EQ(failures[i], expected) << i;
        }
    }
    // Nothing to do, and failures without a handler, end orderly.
    Talvo::forEachIndex(0, 8, [](std::size_t) { FAIL(); });
    Talvo::forEachIndex(3, 8, [](std::size_t) { throw std::runtime_error("x"); });
    EXPECT_GE(Talvo::defaultWorkerCount(), 1u);
}

} // namespace
