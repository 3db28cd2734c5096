#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace CSRML {

// Runs work(k) for every k in [0, count) on up to `threads` threads, the
// calling one among them, and returns when all are done. work must not
// throw. Fewer threads run it when no more can be started.
void forEachOnThreads(
    std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

// std::stable_sort of positions on up to `threads` threads: parts sorted at
// once, then merged, earlier parts first on ties, so that the order is the
// one stable_sort gives.
void stableSortOnThreads(std::vector<std::uint32_t>& positions, unsigned threads,
    const std::function<bool(std::uint32_t, std::uint32_t)>& less);

} // namespace CSRML
