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
        std::string line = kind;
        const std::size_t n = line.find("%n");
        if (n != std::string::npos)
            line.replace(n, 2, std::to_string(e.count));
        const std::size_t s = line.find("%s");
        if (s != std::string::npos)
            line.replace(s, 2, e.example);
        out.push_back(line);
    }
    return out;
}

} // namespace CSRML
