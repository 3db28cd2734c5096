#pragma once

#include <cstddef>
#include <string>

namespace NexaBase {

// The digits of n grouped by thousands with commas, as the texts users see
// write counts and bounds: 999, 1,000, 1,000,000.
std::string groupedThousands(std::size_t n);

} // namespace NexaBase
