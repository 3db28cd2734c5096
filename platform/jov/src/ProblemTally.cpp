/*
 * Keeps a count and first example per kind in a map, and the kinds in a vector in the order they
 * first appeared, so that lines come out in that order rather than the map's sorted one.
 */
#include "ProblemTally.h"

namespace CSRML {

void ProblemTally::add(const std::string& kind, const std::string& example)
{
    add(kind, example, 1);
}

void ProblemTally::add(const std::string& kind, const std::string& example, std::size_t count)
{
    if (count == 0)
        return;
    Entry& e = mEntries[kind];
    // A zero count marks a kind not yet seen; counts of zero are dropped above, so a listed kind
    // always has at least one.
    if (e.count == 0) {
        e.example = example;
        mOrder.push_back(kind);
    }
    e.count += count;
}

void ProblemTally::addAll(const ProblemTally& later)
{
    for (const std::string& kind : later.mOrder) {
        const Entry& theirs = later.mEntries.at(kind);
        Entry& e = mEntries[kind];
        if (e.count == 0) {
            e.example = theirs.example;
            mOrder.push_back(kind);
        }
        e.count += theirs.count;
    }
}

std::vector<std::string> ProblemTally::lines() const
{
    std::vector<std::string> out;
    for (const std::string& kind : mOrder) {
        const Entry& e = mEntries.at(kind);
        out.push_back(kind + ": " + std::to_string(e.count) + " (first: " + e.example + ").");
    }
    return out;
}

} // namespace CSRML
