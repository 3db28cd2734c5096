#pragma once

#include <map>
#include <string>
#include <vector>

namespace CSRML {

// Counts problems of a file by kind and keeps the first example of each, so
// that a file with thousands of faulty records gives one line per kind.
class ProblemTally
{
public:
    // kind: what is wrong; each line gives it with the count and the first
    // example.
    void add(const std::string& kind, const std::string& example);
    // A number of problems of a kind at once, the example the first's.
    void add(const std::string& kind, const std::string& example, std::size_t count);
    // Adds what another tally counted after this one's problems: the same
    // as if its problems had been added here one by one.
    void addAll(const ProblemTally& later);
    std::vector<std::string> lines() const;

private:
    struct Entry
    {
        std::size_t count = 0;
        std::string example;
    };
    std::vector<std::string> mOrder;
    std::map<std::string, Entry> mEntries;
};

} // namespace CSRML
