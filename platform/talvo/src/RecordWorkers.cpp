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
    window = std::min(std::max<std::size_t>(window, 1), count);
    std::vector<std::string> slots(window);
    std::vector<char> ready(window, 0);
    std::mutex mutex;
    std::condition_variable room;
    std::size_t delivered = 0; // the indices before it went to deliver
    std::exception_ptr stopped;

    // The index next in order never waits (it is within the window), so
    // the texts before any waiting index keep coming.
    auto waitForRoom = [&](std::size_t i) {
        std::unique_lock<std::mutex> lock(mutex);
        room.wait(lock, [&] { return i < delivered + window || stopped; });
        return !stopped;
    };
    auto store = [&](std::size_t i, std::string& text) {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopped)
            return;
        slots[i % window].swap(text);
        ready[i % window] = 1;
        if (i != delivered)
            return;
        try {
            while (delivered < count && ready[delivered % window]) {
                std::string& next = slots[delivered % window];
                deliver(next);
                next.clear();
                ready[delivered % window] = 0;
                ++delivered;
            }
        } catch (...) {
            stopped = std::current_exception();
        }
        room.notify_all();
    };
    forEachIndex(
        count, workers,
        [&](std::size_t i) {
            if (!waitForRoom(i))
                return;
            std::string text;
            try {
                text = make(i);
            } catch (const std::exception& e) {
                text = failed(i, e.what());
            } catch (...) {
                text = failed(i, "The calculation failed");
            }
            store(i, text);
        },
        [&](std::size_t, const std::string&) {
            // failed() itself threw: nothing can be written for the index,
            // and the texts after it must not be written out of order.
            std::lock_guard<std::mutex> lock(mutex);
            if (!stopped)
                stopped = std::make_exception_ptr(std::runtime_error("The calculation failed"));
            room.notify_all();
        });
    if (stopped)
        std::rethrow_exception(stopped);
}

} // namespace Talvo
