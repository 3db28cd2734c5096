#include "ProblemTally.h"

namespace CSRML {

void ProblemTally::add(const std::string& kind, const std::string& example)
{
    Entry& e = m_entries[kind];
    if (e.count++ == 0) {
        e.example = example;
        m_order.push_back(kind);
    }
}

std::vector<std::string> ProblemTally::lines() const
{
    std::vector<std::string> out;
    for (const std::string& kind : m_order) {
        const Entry& e = m_entries.at(kind);
        out.push_back(kind + ": " + std::to_string(e.count) + " (first: " + e.example + ").");
    }
    return out;
}

} // namespace CSRML
