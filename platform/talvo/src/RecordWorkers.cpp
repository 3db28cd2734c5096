#include <Talvo/RecordWorkers.h>

#include <algorithm>
#include <atomic>
#include <exception>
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

} // namespace Talvo
