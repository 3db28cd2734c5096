/*
 * Writes a count in decimal with a comma before each group of three digits from the right, e.g.
 * 1234567 as "1,234,567".
 */
#include <NexaBase/ThousandsGrouping.h>

namespace NexaBase {

std::string groupedThousands(std::size_t n)
{
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

} // namespace NexaBase
