#pragma once
#include <string>

namespace NexaBase {
namespace Logging {

class Logger;

// One log record: its level number, the logger it was written to and its text.
struct Message
{
    unsigned level = 0;
    const Logger* logger = nullptr;
    std::string text;
};

} // namespace Logging
} // namespace NexaBase
