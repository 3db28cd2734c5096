#include "ProblemTally.h"

namespace CSRML {

void ProblemTally::add(const std::string& kind, const std::string& example)
{
    Entry& e = mEntries[kind];
    if (e.count++ == 0) {
        e.example = example;
        mOrder.push_back(kind);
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
