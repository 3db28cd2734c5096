#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace NexaBase {
namespace Logging {

class Logger;
class Handler;

// Owns every logger of the process. The root logger ("") starts at level
// WARNING with a handler that writes each line with its logger's path to
// the error stream.
class LoggingManager
{
public:
    static LoggingManager* instance();

    // The logger of a dotted path, made on first use; "" is the root.
    Logger* getLogger(const std::string& path);
    Logger* root();

    // Upper-case name of a level number ("FAILURE", "ERROR", "WARNING",
    // "INFO", "DEBUG", "NOTSET"); other numbers give "LEVEL <n>".
    static std::string levelName(unsigned level);

    // The handler that writes to the error stream; tests may detach it.
    Handler* stderrHandler();

private:
    LoggingManager();
    std::mutex mMutex;
    std::map<std::string, std::unique_ptr<Logger>> mLoggers;
    std::unique_ptr<Handler> mStderr;
};

} // namespace Logging
} // namespace NexaBase
