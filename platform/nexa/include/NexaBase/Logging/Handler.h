#pragma once
#include <atomic>
#include "NexaBase/Logging/Message.h"

namespace NexaBase {
namespace Logging {

// A sink for log messages. handle() is called from whichever thread logs;
// it filters by the handler's level and hands the message to handle_impl.
class Handler
{
public:
    explicit Handler(unsigned level = 0);
    virtual ~Handler();
    virtual void close();

    unsigned level() const;
    void setLevel(unsigned level);

    void handle(const Message& m);

protected:
    virtual void handle_impl(const Message& m) = 0;

private:
    std::atomic<unsigned> mLevel;
};

} // namespace Logging
} // namespace NexaBase
