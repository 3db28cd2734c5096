/*
 * Loggers form a tree by parent pointer, and log hands one Message to this logger's handlers and
 * then to each ancestor's. A logger at NOTSET takes its level from the nearest ancestor that has
 * one set. mHandlersMutex guards the handler list. deliver records each running handler call in
 * mCalls, so removeHandler can block until no other thread is still inside the removed handler.
 */
#include "NexaBase/Logging/Logger.h"
#include <algorithm>
#include "NexaBase/Logging/Handler.h"
#include "NexaBase/Logging/LoggingManager.h"

namespace NexaBase {
namespace Logging {

Logger::Logger(std::string path, Logger* parent) : mPath(std::move(path)), mParent(parent) { }

unsigned Logger::level() const
{
    return mLevel.load();
}
void Logger::setLevel(unsigned level)
{
    mLevel.store(level);
}

unsigned Logger::effectiveLevel() const
{
    // Example: a logger at NOTSET under one at INFO under the root at WARNING yields INFO; NOTSET
    // comes back only when every logger up to the root is unset.
    for (const Logger* l = this; l; l = l->mParent) {
        unsigned lv = l->mLevel.load();
        if (lv != NOTSET)
            return lv;
    }
    return NOTSET;
}

bool Logger::isEnabledFor(unsigned level) const
{
    // A message of level NOTSET is never enabled, even when the effective level is NOTSET too.
    return level > NOTSET && level >= effectiveLevel();
}

void Logger::addHandler(Handler* handler)
{
    if (!handler)
        return;
    std::lock_guard<std::mutex> lock(mHandlersMutex);
    // Adding the same handler twice keeps one entry, so it gets each message once per logger.
    if (std::find(mHandlers.begin(), mHandlers.end(), handler) == mHandlers.end())
        mHandlers.push_back(handler);
}

void Logger::removeHandler(Handler* handler)
{
    std::unique_lock<std::mutex> lock(mHandlersMutex);
    mHandlers.erase(std::remove(mHandlers.begin(), mHandlers.end(), handler), mHandlers.end());
    // A call on this thread is the caller itself (a handler that removes
    // itself while it handles a message): waiting for it would never end.
    const std::thread::id self = std::this_thread::get_id();
    // Blocks until each call of this handler on another thread has ended; the handler is already
    // out of mHandlers, so no new call can begin.
    mCallEnded.wait(lock, [&] {
        return std::none_of(mCalls.begin(), mCalls.end(),
            [&](const Call& c) { return c.handler == handler && c.thread != self; });
    });
}

void Logger::log(unsigned level, const std::string& text) const
{
    if (!isEnabledFor(level))
        return;
    Message m;
    m.level = level;
    m.logger = this;
    m.text = text;
    for (const Logger* l = this; l; l = l->mParent)
        l->deliver(m);
}

void Logger::deliver(const Message& m) const
{
    // The list is copied so that handlers run without the lock held and may add or remove handlers
    // themselves.
    std::vector<Handler*> handlers;
    {
        std::lock_guard<std::mutex> lock(mHandlersMutex);
        handlers = mHandlers;
    }
    const std::thread::id self = std::this_thread::get_id();
    for (Handler* h : handlers) {
        {
            // Handlers removed since the copy was taken are skipped; the
            // call is recorded under the lock so removal can wait for it.
            std::lock_guard<std::mutex> lock(mHandlersMutex);
            if (std::find(mHandlers.begin(), mHandlers.end(), h) == mHandlers.end())
                continue;
            mCalls.push_back(Call{h, self});
        }
        // Its destructor runs even when handle throws, so the call record is removed and waiting
        // removers are woken either way.
        struct EndCall
        {
            const Logger* logger;
            Handler* handler;
            std::thread::id thread;
            ~EndCall()
            {
                std::lock_guard<std::mutex> lock(logger->mHandlersMutex);
                auto& calls = logger->mCalls;
                auto it = std::find_if(calls.begin(), calls.end(),
                    [&](const Call& c) { return c.handler == handler && c.thread == thread; });
                if (it != calls.end())
                    calls.erase(it);
                logger->mCallEnded.notify_all();
            }
        } end{this, h, self};
        h->handle(m);
    }
}

Stream failure()
{
    return LoggingManager::instance()->root()->failure();
}
Stream error()
{
    return LoggingManager::instance()->root()->failure();
}
Stream warning()
{
    return LoggingManager::instance()->root()->warning();
}

} // namespace Logging
} // namespace NexaBase
