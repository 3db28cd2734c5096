#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Computes the rows of a long loop over records on worker threads, none of
// them the calling (GUI) thread, and lets the calling thread take the rows
// in record order as they are done. While it waits it calls `idle` every
// few tens of milliseconds: the page handles the window's events there
// (leaving the user's input queued), so that the window repaints and the
// progress dialog stays live.
//
// At most `window` rows (every row when 0) are computed ahead of the first
// row not yet taken, so that the caller may keep the rows' results in a
// ring of that many slots (row k in slot k % window). When no thread can be
// started, each row is computed on the calling thread when it is waited for.
class RowPool
{
public:
    // compute(k) must not throw; it runs on some worker for each row once.
    // An empty idle only waits.
    RowPool(unsigned rows, unsigned threads, std::function<void(std::size_t)> compute,
        unsigned window = 0, std::function<void()> idle = {});
    ~RowPool();
    RowPool(const RowPool&) = delete;
    RowPool& operator=(const RowPool&) = delete;

    // Takes the rows before k (their slots may be used again) and waits
    // until row k is done; returns the first row at or after k that is not
    // done yet.
    unsigned waitBeyond(unsigned k);

    // Stops handing out rows and waits for the workers.
    void join();

private:
    void finish(std::size_t k);
    void waitForRoom(std::size_t k);

    const unsigned mRows;
    const unsigned mWindow;
    std::function<void(std::size_t)> mCompute;
    std::function<void()> mIdle;
    std::mutex mMutex;
    // Notified when the last row is done, and when workers wait for room
    // and the first row not taken is done.
    std::condition_variable mChanged;
    // Notified when rows are taken, or the pool stops.
    std::condition_variable mRoom;
    std::vector<char> mDone;
    unsigned mFinished = 0;
    unsigned mTaken = 0;
    // A worker waits for the caller to take rows.
    bool mRoomWanted = false;
    static constexpr std::chrono::milliseconds kStep{30};
    std::atomic<bool> mStop{false};
    std::thread mDriver;
};
