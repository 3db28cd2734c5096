#pragma once

// Pieces of the reasons that records are given, written one way wherever a
// reason holds them.

#include <cstddef>
#include <string>
#include <vector>

namespace Talvo {

class ReasonText
{
public:
    // How many of a list are named before the rest is counted.
    static constexpr std::size_t ListedAtMost = 10;

    // "1, 2, 3"; past ListedAtMost, the first ten and "and 1,190 more".
    static std::string numbers(const std::vector<unsigned>& numbers);
};

} // namespace Talvo
