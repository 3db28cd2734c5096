#include "model/RowPool.h"

#include <Talvo/RecordWorkers.h>

#include <exception>

RowPool::RowPool(unsigned rows, unsigned threads, std::function<void(std::size_t)> compute,
    unsigned window, std::function<void()> idle)
    : mRows(rows),
      mWindow(window == 0 || window > rows ? rows : window),
      mCompute(std::move(compute)),
      mIdle(std::move(idle)),
      mDone(rows, 0)
{
    if (rows == 0)
        return;
    // One worker at least, beside the calling thread: the calling thread
    // computes nothing while a thread is to be had.
    const unsigned workers = threads == 0 ? 1 : threads;
    try {
        mDriver = std::thread([this, workers] {
            Talvo::forEachIndex(mRows, workers, [this](std::size_t k) {
                waitForRoom(k);
                if (!mStop.load(std::memory_order_relaxed))
                    mCompute(k);
                finish(k);
            });
        });
    } catch (const std::exception&) {
        // No thread to be had: the rows are computed inline.
    }
}

RowPool::~RowPool()
{
    join();
}

unsigned RowPool::waitBeyond(unsigned k)
{
    if (!mDriver.joinable()) {
        mCompute(k);
        return k + 1;
    }
    std::unique_lock<std::mutex> lock(mMutex);
    if (k > mTaken) {
        mTaken = k;
        mRoomWanted = false;
        mRoom.notify_all();
    }
    // Woken only when every row is done, or when the workers wait for room
    // and row k is done: a wake-up per row would take a processor from the
    // workers each time. Between, the rows done so far are taken in steps
    // of kStep, and the caller's idle work done.
    while (!mDone[k]) {
        if (!mChanged.wait_for(lock, kStep,
                [this, k] { return mFinished == mRows || (mRoomWanted && mDone[k]); })) {
            if (mIdle) {
                lock.unlock();
                mIdle();
                lock.lock();
            }
        }
    }
    unsigned end = k;
    while (end < mRows && mDone[end])
        ++end;
    return end;
}

void RowPool::join()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStop.store(true, std::memory_order_relaxed);
    }
    mRoom.notify_all();
    if (mDriver.joinable())
        mDriver.join();
}

void RowPool::waitForRoom(std::size_t k)
{
    if (mWindow >= mRows)
        return;
    std::unique_lock<std::mutex> lock(mMutex);
    // Rows are handed out in order, so the first row not taken is always
    // within the window and the rows the caller waits for keep coming.
    auto room = [this, k] {
        return k < std::size_t(mTaken) + mWindow || mStop.load(std::memory_order_relaxed);
    };
    if (room())
        return;
    // The caller takes the rows done as soon as the first of them is.
    mRoomWanted = true;
    if (mDone[mTaken])
        mChanged.notify_one();
    mRoom.wait(lock, room);
}

void RowPool::finish(std::size_t k)
{
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mDone[k] = 1;
        wake = ++mFinished == mRows || (mRoomWanted && k == mTaken);
    }
    if (wake)
        mChanged.notify_one();
}
