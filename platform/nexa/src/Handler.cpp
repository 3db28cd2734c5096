/*
 * Base of log handlers: handle passes a message on to handle_impl only at or above the level,
 * which is atomic and so may change while other threads log.
 */
#include "NexaBase/Logging/Handler.h"

namespace NexaBase {
namespace Logging {

Handler::Handler(unsigned level) : mLevel(level) { }
Handler::~Handler() = default;
void Handler::close() { }

unsigned Handler::level() const
{
    return mLevel.load();
}
void Handler::setLevel(unsigned level)
{
    mLevel.store(level);
}

void Handler::handle(const Message& m)
{
    if (m.level >= mLevel.load())
        handle_impl(m);
}

} // namespace Logging
} // namespace NexaBase
