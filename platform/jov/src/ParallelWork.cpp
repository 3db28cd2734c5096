/*
 * Runs a range of indices on helper threads plus the calling one, each thread taking the next
 * unclaimed index from a shared atomic counter, so uneven items spread themselves over the
 * threads. The stable sort calls it once to sort equal parts of the positions at once, then once
 * per merge round; the joins make each round wait for the one before.
 */
#include "ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace CSRML {

void forEachOnThreads(
    std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t k; (k = next.fetch_add(1)) < count;)
            work(k);
    };
    std::vector<std::thread> helpers;
    // Helpers besides the caller, at most one per item beyond the first: 8 threads and 3 items
    // give 2 helpers, no items none.
    const std::size_t extra =
        count == 0 ? 0 : std::min<std::size_t>(threads > 1 ? threads - 1 : 0, count - 1);
    try {
        for (std::size_t t = 0; t < extra; ++t)
            helpers.emplace_back(run);
    } catch (...) {
        // Fewer threads than asked for: those that started do the work.
    }
    run();
    for (std::thread& helper : helpers)
        helper.join();
}

void stableSortOnThreads(std::vector<std::uint32_t>& positions, unsigned threads,
    const std::function<bool(std::uint32_t, std::uint32_t)>& less)
{
    // Parts too small to be worth a thread are sorted on this one.
    constexpr std::size_t LeastPart = 65536;
    const std::size_t n = positions.size();
    std::size_t parts = 1;
    // Parts double while each would keep at least LeastPart positions, up to threads: 300000
    // positions on 8 threads give 4 parts of 75000, since 8 parts would hold only 37500.
    while (parts < threads && n / (parts * 2) >= LeastPart)
        parts *= 2;
    if (parts == 1) {
        std::stable_sort(positions.begin(), positions.end(), less);
        return;
    }
    std::vector<std::size_t> bounds(parts + 1);
    for (std::size_t p = 0; p <= parts; ++p)
        bounds[p] = n * p / parts;
    forEachOnThreads(parts, threads, [&](std::size_t p) {
        std::stable_sort(positions.begin() + std::ptrdiff_t(bounds[p]),
            positions.begin() + std::ptrdiff_t(bounds[p + 1]), less);
    });
    // Neighbouring runs merged pairwise, the left one first on ties.
    std::vector<std::uint32_t> merged(n);
    // Each round merges runs of width parts into runs of twice that, then swaps buffers: with 4
    // parts, width 1 merges parts 0 with 1 and 2 with 3, width 2 the two halves.
    for (std::size_t width = 1; width < parts; width *= 2) {
        const std::size_t pairs = (parts + 2 * width - 1) / (2 * width);
        forEachOnThreads(pairs, threads, [&](std::size_t k) {
            const std::size_t begin = bounds[2 * width * k];
            const std::size_t middle = bounds[std::min(parts, 2 * width * k + width)];
            const std::size_t end = bounds[std::min(parts, 2 * width * (k + 1))];
            std::merge(positions.begin() + std::ptrdiff_t(begin),
                positions.begin() + std::ptrdiff_t(middle),
                positions.begin() + std::ptrdiff_t(middle), positions.begin() + std::ptrdiff_t(end),
                merged.begin() + std::ptrdiff_t(begin), less);
        });
        positions.swap(merged);
    }
}

} // namespace CSRML
