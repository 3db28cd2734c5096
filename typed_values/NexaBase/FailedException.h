#ifndef NEXABASE_FAILEDEXCEPTION_H
#define NEXABASE_FAILEDEXCEPTION_H

#include <NexaBase/RuntimeException.h>

namespace NexaBase {

class FailedException : public RuntimeException {
public:
    explicit FailedException(std::string message) : RuntimeException(std::move(message)) {}
    ~FailedException() override {}
};

} // namespace NexaBase

#endif
