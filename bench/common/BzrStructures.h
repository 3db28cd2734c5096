#pragma once

// The benzodiazepine receptor ligands of RDKit's data package (bzr.sdf,
// 163 records), whole or their first records, as a structure file of
// drug-like molecules to match subgraph files against.

#include <filesystem>
#include <fstream>
#include <string>

inline std::string bzrPath()
{
    return std::string(RDKIT_DATA_DIR) + "/Projects/DbCLI/testData/bzr.sdf";
}

// Copies the first `records` records of bzr.sdf to the path; false when
// the data package is missing.
inline bool writeBzrRecords(const std::filesystem::path& path, unsigned records)
{
    std::ifstream in(bzrPath(), std::ios::binary);
    if (!in)
        return false;
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (unsigned written = 0; written < records && std::getline(in, line);) {
        out << line << '\n';
        if (line.compare(0, 4, "$$$$") == 0)
            ++written;
    }
    return bool(out);
}
