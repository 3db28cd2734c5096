/*
 * Joins up to ListedAtMost numbers with commas and counts the rest in grouped thousands.
 */
#include "Records/ReasonText.h"

#include <NexaBase/ThousandsGrouping.h>

namespace Talvo {

std::string ReasonText::numbers(const std::vector<unsigned>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size() && i < ListedAtMost; ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
    // With 13 numbers, ten are listed and " and 3 more" follows.
    if (numbers.size() > ListedAtMost)
        text += " and " + NexaBase::groupedThousands(numbers.size() - ListedAtMost) + " more";
    return text;
}

} // namespace Talvo
