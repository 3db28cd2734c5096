#pragma once

// A CSRML file of subgraphs of one carbon atom and nothing else, 64 bytes
// each: the most subgraphs a file of a given size holds with an atom in
// each.

#include <filesystem>
#include <fstream>
#include <string>

inline void writeOneAtomSubgraphs(const std::filesystem::path& path, unsigned count)
{
    std::ofstream out(path, std::ios::binary);
    out << "<csrml>\n";
    const std::string line = "<subgraph><structure><atom element=\"C\"/></structure></subgraph>\n";
    for (unsigned i = 0; i < count; ++i)
        out << line;
    out << "</csrml>\n";
}
