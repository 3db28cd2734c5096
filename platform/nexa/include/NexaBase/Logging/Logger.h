#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "NexaBase/Logging/Level.h"
#include "NexaBase/Logging/Message.h"
#include "NexaBase/Logging/Stream.h"

namespace NexaBase {
namespace Logging {

class Handler;

// A named logger in a dotted hierarchy ("" is the root). A message passes
// when its level reaches the logger's effective level; it then goes to the
// logger's handlers and to those of every ancestor. Handlers are not owned.
//
// Handlers are called outside the logger's lock, from whichever thread
// logs. removeHandler() waits until calls of that handler in flight on
// other threads have returned, so a handler may be destroyed as soon as it
// has been removed. A handler may log or remove itself from its own call.
class Logger
{
public:
    Logger(std::string path, Logger* parent);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    const std::string& path() const { return mPath; }
    Logger* parent() const { return mParent; }

    unsigned level() const;
    void setLevel(unsigned level);
    unsigned effectiveLevel() const;
    bool isEnabledFor(unsigned level) const;

    void addHandler(Handler* handler);
    // Returns once no other thread is inside a call of the handler.
    void removeHandler(Handler* handler);

    void log(unsigned level, const std::string& text) const;

    Stream failure() const { return Stream(this, FAILURE); }
    Stream error() const { return Stream(this, ERROR); }
    Stream warning() const { return Stream(this, WARNING); }
    Stream info() const { return Stream(this, INFO); }
    Stream debug() const { return Stream(this, DEBUG); }

private:
    void deliver(const Message& m) const;

    std::string mPath;
    Logger* mParent;
    std::atomic<unsigned> mLevel{NOTSET};
    // A handler call in progress: which handler, on which thread.
    struct Call
    {
        Handler* handler;
        std::thread::id thread;
    };

    mutable std::mutex mHandlersMutex;
    mutable std::condition_variable mCallEnded;
    std::vector<Handler*> mHandlers;
    mutable std::vector<Call> mCalls;
};

// The process's global failure-level stream (root logger).
Stream failure();
// The same global failure-level stream under the name callers use for errors.
Stream error();
// Warning-level stream of the root logger.
Stream warning();

} // namespace Logging
} // namespace NexaBase
