#include <Talvo/RecordWorkers.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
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

// Texts arrive in index order whatever the threads, the window and the time
// each index takes; a failing index gives its failure text in its place.
TEST(RecordWorkers, TextsArriveInIndexOrder)
{
    const std::size_t count = 500;
    for (unsigned workers : {1u, 2u, 8u})
        for (std::size_t window : {std::size_t(1), std::size_t(3), std::size_t(1000)}) {
            SCOPED_TRACE(std::to_string(workers) + " workers, window " + std::to_string(window));
            std::vector<std::string> got;
            Talvo::forEachIndexInOrder(
                count, workers, window,
                [](std::size_t i) {
                    if (i % 50 == 7)
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    if (i % 61 == 3)
                        throw std::runtime_error("bad");
                    return std::to_string(i);
                },
                [](std::size_t i, const std::string& message) {
                    return message + " " + std::to_string(i);
                },
                [&](std::string& text) { got.push_back(text); });
            ASSERT_EQ(got.size(), count);
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ(got[i], (i % 61 == 3 ? "bad " : "") + std::to_string(i));
        }
}

// A failure of the receiver, or of the failure text itself, stops the work
// and reaches the caller; no text is delivered out of order before that.
TEST(RecordWorkers, AStoppedDeliveryReachesTheCaller)
{
    for (unsigned workers : {1u, 8u}) {
        std::vector<std::string> got;
        EXPECT_THROW(Talvo::forEachIndexInOrder(
                         1000, workers, 16, [](std::size_t i) { return std::to_string(i); },
                         [](std::size_t, const std::string& m) { return m; },
                         [&](std::string& text) {
                             if (got.size() == 100)
                                 throw std::runtime_error("disk full");
                             got.push_back(text);
                         }),
            std::runtime_error);
        ASSERT_EQ(got.size(), 100u);
        EXPECT_EQ(got.back(), "99");

        got.clear();
        EXPECT_THROW(Talvo::forEachIndexInOrder(
                         1000, workers, 16,
                         [](std::size_t i) -> std::string {
                             if (i == 200)
                                 throw std::runtime_error("x");
                             return std::to_string(i);
                         },
                         [](std::size_t, const std::string&) -> std::string { throw 1; },
                         [&](std::string& text) { got.push_back(text); }),
            std::runtime_error);
        // The texts before the failure that were done by then, in order.
        ASSERT_LE(got.size(), 200u);
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], std::to_string(i));
    }
}

} // namespace
