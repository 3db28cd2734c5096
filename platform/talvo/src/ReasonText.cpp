/*
 * Formats counts for reason messages: digits grouped by commas, and lists cut after ListedAtMost.
 */
#include "ReasonText.h"

namespace Talvo {

std::string ReasonText::grouped(std::size_t n)
{
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the remaining digits are a multiple of three: 1234567 gives
        // "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string ReasonText::numbers(const std::vector<unsigned>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size() && i < ListedAtMost; ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
    // Five numbers with ListedAtMost 3 end "and 2 more".
    if (numbers.size() > ListedAtMost)
        text += " and " + grouped(numbers.size() - ListedAtMost) + " more";
    return text;
}

} // namespace Talvo
