/*
 * Keeps every logger in one process-wide map by dotted path. The root, at path "", is set to
 * WARNING and given a handler that writes to std::cerr. getLogger makes any missing ancestors on
 * the way, so a logger's messages also reach its ancestors' handlers.
 */
#include "NexaBase/Logging/LoggingManager.h"
#include <iostream>
#include "NexaBase/Logging/Handler.h"
#include "NexaBase/Logging/Level.h"
#include "NexaBase/Logging/Logger.h"

namespace NexaBase {
namespace Logging {

namespace {

// Writes "<LEVEL> <path>: <text>" lines to the error stream.
class StderrHandler : public Handler
{
public:
    StderrHandler() : Handler(WARNING) { }

protected:
    void handle_impl(const Message& m) override
    {
        // One lock per handler keeps each output line whole when several threads log at once.
        std::lock_guard<std::mutex> lock(mMutex);
        std::cerr << LoggingManager::levelName(m.level);
        // The root's empty path is left out: "WARNING: text" against "WARNING a.b: text".
        if (m.logger && !m.logger->path().empty())
            std::cerr << ' ' << m.logger->path();
        std::cerr << ": " << m.text << std::endl;
    }

private:
    std::mutex mMutex;
};

} // namespace

LoggingManager::LoggingManager() : mStderr(new StderrHandler)
{
    auto root = std::make_unique<Logger>("", nullptr);
    root->setLevel(WARNING);
    root->addHandler(mStderr.get());
    mLoggers[""] = std::move(root);
}

LoggingManager* LoggingManager::instance()
{
    // Never destroyed: loggers are reached from static destructors and
    // from modules until the very end of the process.
    static LoggingManager* manager = new LoggingManager;
    return manager;
}

Logger* LoggingManager::root()
{
    return getLogger("");
}

Logger* LoggingManager::getLogger(const std::string& path)
{
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mLoggers.find(path);
    if (it != mLoggers.end())
        return it->second.get();
    // Make the ancestors first so that every logger has its parent.
    Logger* parent = mLoggers[""].get();
    std::string::size_type pos = 0;
    // For "a.b.c" the prefixes "a" and then "a.b" are taken at each dot, each made under the one
    // before if absent, and "a.b.c" gets "a.b" as its parent.
    while ((pos = path.find('.', pos)) != std::string::npos) {
        std::string prefix = path.substr(0, pos);
        auto& slot = mLoggers[prefix];
        if (!slot)
            slot = std::make_unique<Logger>(prefix, parent);
        parent = slot.get();
        ++pos;
    }
    auto& slot = mLoggers[path];
    slot = std::make_unique<Logger>(path, parent);
    return slot.get();
}

std::string LoggingManager::levelName(unsigned level)
{
    switch (level) {
    case NOTSET:
        return "NOTSET";
    case DEBUG:
        return "DEBUG";
    case INFO:
        return "INFO";
    case WARNING:
        return "WARNING";
    case ERROR:
        return "ERROR";
    case FAILURE:
        return "FAILURE";
    default:
        // Levels other than the named ones print as their number, e.g. "LEVEL 25".
        return "LEVEL " + std::to_string(level);
    }
}

Handler* LoggingManager::stderrHandler()
{
    return mStderr.get();
}

} // namespace Logging
} // namespace NexaBase
