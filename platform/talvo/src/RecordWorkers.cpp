#include <Talvo/RecordWorkers.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Talvo {

unsigned defaultWorkerCount()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : n;
}

namespace {

// 0 while no number was given.
std::atomic<unsigned> mCalculationThreads{0};

} // namespace

unsigned calculationThreads()
{
    const unsigned n = mCalculationThreads.load();
    return n == 0 ? defaultWorkerCount() : n;
}

void setCalculationThreads(unsigned threads)
{
    mCalculationThreads.store(threads);
}

void forEachIndex(std::size_t count, unsigned workers, const std::function<void(std::size_t)>& work,
    const std::function<void(std::size_t, const std::string&)>& failed)
{
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            std::string message;
            try {
                work(i);
                continue;
            } catch (const std::exception& e) {
                message = e.what();
            } catch (...) {
                message = "The calculation failed";
            }
            if (failed)
                failed(i, message);
        }
    };
    const std::size_t extra = workers > 1 ? std::min<std::size_t>(workers - 1, count) : 0;
    std::vector<std::thread> threads;
    threads.reserve(extra);
    for (std::size_t t = 0; t < extra; ++t) {
        try {
            threads.emplace_back(run);
        } catch (const std::exception&) {
            break; // no more threads to be had: the others do the work
        }
    }
    run();
    for (std::thread& t : threads)
        t.join();
}

void forEachIndexInOrder(std::size_t count, unsigned workers, std::size_t window,
    const std::function<std::string(std::size_t)>& make,
    const std::function<std::string(std::size_t, const std::string&)>& failed,
    const std::function<void(std::string&)>& deliver)
{
    if (count == 0)
        return;
    // The slots keep their memory from text to text: a text is copied in by
    // the thread that made it, which frees its own copy, so that no thread
    // frees memory of another thread's allocator arena.
    std::vector<std::string> slots(std::min(std::max<std::size_t>(window, 1), count));
    forEachIndexInSlots(
        count, workers, window,
        [&](std::size_t i, std::size_t slot) { slots[slot].assign(make(i)); },
        [&](std::size_t i, std::size_t slot, const std::string& message) {
            slots[slot].assign(failed(i, message));
        },
        [&](std::size_t slot) {
            deliver(slots[slot]);
            slots[slot].clear();
        });
}

void forEachIndexInSlots(std::size_t count, unsigned workers, std::size_t window,
    const std::function<void(std::size_t, std::size_t)>& make,
    const std::function<void(std::size_t, std::size_t, const std::string&)>& failed,
    const std::function<void(std::size_t)>& deliver)
{
    if (count == 0)
        return;
    window = std::min(std::max<std::size_t>(window, 1), count);
    std::vector<char> ready(window, 0);
    std::mutex mutex;
    std::condition_variable room;
    unsigned waiting = 0;
    bool delivering = false; // a thread is handing results to deliver
    // The indices before it went to deliver; read without the lock by a
    // thread that looks for room.
    std::atomic<std::size_t> delivered{0};
    std::exception_ptr stopped;

    // The index next in order never waits (it is within the window), so
    // the results before any waiting index keep coming. An index that may
    // go on has its slot to itself: the result window indices before it
    // was delivered.
    auto waitForRoom = [&](std::size_t i) {
        if (i < delivered.load(std::memory_order_acquire) + window)
            return true;
        std::unique_lock<std::mutex> lock(mutex);
        ++waiting;
        room.wait(lock, [&] { return i < delivered + window || stopped; });
        --waiting;
        return !stopped;
    };
    // Marks the result of index i ready; the thread that marks the one next
    // in order hands on every result ready from there, without the lock
    // while deliver runs (the slot it hands on is not made into before it
    // is done).
    auto store = [&](std::size_t i) {
        std::unique_lock<std::mutex> lock(mutex);
        if (stopped)
            return;
        ready[i % window] = 1;
        if (delivering || i != delivered.load(std::memory_order_relaxed))
            return;
        delivering = true;
        std::size_t d = i;
        while (d < count && ready[d % window] && !stopped) {
            lock.unlock();
            try {
                deliver(d % window);
            } catch (...) {
                lock.lock();
                stopped = std::current_exception();
                break;
            }
            lock.lock();
            ready[d % window] = 0;
            delivered.store(++d, std::memory_order_release);
            if (waiting > 0)
                room.notify_all();
        }
        delivering = false;
        if (stopped)
            room.notify_all();
    };
    forEachIndex(
        count, workers,
        [&](std::size_t i) {
            if (!waitForRoom(i))
                return;
            const std::size_t slot = i % window;
            try {
                make(i, slot);
            } catch (const std::exception& e) {
                failed(i, slot, e.what());
            } catch (...) {
                failed(i, slot, "The calculation failed");
            }
            store(i);
        },
        [&](std::size_t, const std::string&) {
            // failed() itself threw: nothing can be written for the index,
            // and the results after it must not be written out of order.
            std::lock_guard<std::mutex> lock(mutex);
            if (!stopped)
                stopped = std::make_exception_ptr(std::runtime_error("The calculation failed"));
            room.notify_all();
        });
    if (stopped)
        std::rethrow_exception(stopped);
}

} // namespace Talvo
