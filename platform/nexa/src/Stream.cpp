#include "NexaBase/Logging/Stream.h"
#include "NexaBase/Logging/Logger.h"

namespace NexaBase {
namespace Logging {

Stream::Stream(const Logger* logger, unsigned level)
    : mLogger(logger), mLevel(level), mEnabled(logger != nullptr && logger->isEnabledFor(level))
{ }

Stream::Stream(Stream&& other) noexcept
    : mLogger(other.mLogger),
      mLevel(other.mLevel),
      mEnabled(other.mEnabled),
      mText(std::move(other.mText))
{
    other.mEnabled = false;
}

Stream::~Stream()
{
    if (!mEnabled || !mText)
        return;
    std::string text = mText->str();
    // A trailing line end belongs to the line, not to its text.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    try {
        mLogger->log(mLevel, text);
    } catch (...) {
        // A destructor must not throw; a lost log line is the lesser harm.
    }
}

bool Stream::init() const
{
    return mEnabled;
}

std::ostream& Stream::stream()
{
    if (!mText)
        mText.reset(new std::ostringstream);
    return *mText;
}

} // namespace Logging
} // namespace NexaBase
