// The pool behind the page's long loops: every row computed once, never on
// the calling (GUI) thread, and never further ahead of the rows taken than
// the window the caller keeps results for.

#include "model/RowPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

TEST(RowPool, EveryRowOnceOffTheCallingThreadWithinTheWindow)
{
    struct Case
    {
        unsigned rows, threads, window;
    };
    for (const Case& c :
        {Case{1, 1, 0}, Case{500, 1, 0}, Case{5000, 4, 0}, Case{5000, 1, 7}, Case{5000, 8, 64}}) {
        SCOPED_TRACE(testing::Message()
            << c.rows << " rows, " << c.threads << " threads, window " << c.window);
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<std::atomic<int>> computed(c.rows);
        std::atomic<unsigned> taken{0};
        std::atomic<bool> onCaller{false}, ahead{false};
        RowPool pool(
            c.rows, c.threads,
            [&](std::size_t k) {
                if (std::this_thread::get_id() == caller)
                    onCaller = true;
                if (c.window && k >= taken.load() + c.window)
                    ahead = true;
                ++computed[k];
            },
            c.window);
        for (unsigned k = 0; k < c.rows;) {
            taken = k;
            const unsigned done = pool.waitBeyond(k);
            ASSERT_GT(done, k);
            for (; k < done; ++k)
                ASSERT_EQ(computed[k].load(), 1) << k;
        }
        pool.join();
        EXPECT_FALSE(onCaller);
        EXPECT_FALSE(ahead);
        for (unsigned k = 0; k < c.rows; ++k)
            EXPECT_EQ(computed[k].load(), 1) << k;
    }
}

// While the caller waits for a row it runs idle, on its own thread; the row
// here waits for that (a minute at most, so that a fault fails instead
// of hanging).
TEST(RowPool, TheCallerIdlesOnItsOwnThreadWhileItWaits)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> idles{0};
    std::atomic<bool> idleOffCaller{false};
    RowPool pool(
        1, 1,
        [&](std::size_t) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (idles.load() == 0 && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        0,
        [&] {
            if (std::this_thread::get_id() != caller)
                idleOffCaller = true;
            ++idles;
        });
    EXPECT_EQ(pool.waitBeyond(0), 1u);
    pool.join();
    EXPECT_GT(idles.load(), 0);
    EXPECT_FALSE(idleOffCaller);
}
