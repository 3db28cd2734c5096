#pragma once

#include <string>

namespace NexaBase {
namespace Serialization {
namespace Detail {

// One stored record of the recent-files history: the date-time text and
// the file path, both UTF-8.
struct XMLHistoryEntry
{
    std::string dateTime;
    std::string filePath;
};

} // namespace Detail
} // namespace Serialization
} // namespace NexaBase
