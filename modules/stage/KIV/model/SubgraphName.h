#pragma once

#include <string>

// The name of a subgraph wherever the match page shows it, finds it by a
// name pattern or saves it: its nick, else "Subgraph #" followed by its
// 1-based position among all records of its file.
inline std::string subgraphName(const std::string& nick, unsigned baseIndex)
{
    return nick.empty() ? "Subgraph #" + std::to_string(baseIndex + 1) : nick;
}

// The name of a subgraph whose position is not known.
inline std::string unknownSubgraphName()
{
    return "Subgraph #unknown_index";
}
