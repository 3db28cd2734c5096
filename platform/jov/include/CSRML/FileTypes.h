#pragma once

// The subgraph file types, one row each: the text an open dialog shows for
// the type and the suffixes it takes (lower case, without dot). Every
// suffix of a row is a suffix that subgraph files are read from. Adding a
// suffix is adding it here.

#include <algorithm>
#include <string>
#include <vector>

namespace CSRML {

struct FileType
{
    const char* displayText;
    std::vector<std::string> suffixes;
};

inline const std::vector<FileType>& fileTypes()
{
    static const std::vector<FileType> rows = {
        {"CSRML Files", {"csrml"}},
        {"All CSRML Files", {"xml", "csrml"}},
    };
    return rows;
}

// Every suffix of the rows, each once, in the order of first appearance.
inline const std::vector<std::string>& fileSuffixes()
{
    static const std::vector<std::string> suffixes = [] {
        std::vector<std::string> all;
        for (const FileType& type : fileTypes())
            for (const std::string& suffix : type.suffixes)
                if (std::find(all.begin(), all.end(), suffix) == all.end())
                    all.push_back(suffix);
        return all;
    }();
    return suffixes;
}

} // namespace CSRML
