#pragma once
#include <memory>
#include <sstream>
#include <string>

namespace NexaBase {
namespace Logging {

class Logger;

// A log line in the making. Text streamed into it is collected and emitted
// as one message when the stream is destroyed, but only when init() answers
// true, that is when the logger lets a message of this level through.
class Stream
{
public:
    Stream(const Logger* logger, unsigned level);
    Stream(Stream&& other) noexcept;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    Stream& operator=(Stream&&) = delete;
    ~Stream();

    bool init() const;
    unsigned level() const { return mLevel; }
    std::ostream& stream();

    template<typename T>
    Stream& operator<<(const T& value)
    {
        if (mEnabled)
            stream() << value;
        return *this;
    }
    Stream& operator<<(std::ostream& (*manip)(std::ostream&))
    {
        if (mEnabled)
            stream() << manip;
        return *this;
    }

private:
    const Logger* mLogger;
    unsigned mLevel;
    bool mEnabled;
    std::unique_ptr<std::ostringstream> mText;
};

} // namespace Logging
} // namespace NexaBase
