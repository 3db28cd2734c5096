#ifndef NEXABASE_OPERATIONFAILEDEXCEPTION_H
#define NEXABASE_OPERATIONFAILEDEXCEPTION_H

#include <NexaBase/FailedException.h>

namespace NexaBase {

class OperationFailedException : public FailedException {
public:
    explicit OperationFailedException(std::string message) : FailedException(std::move(message)) {}
    ~OperationFailedException() override {}
};

} // namespace NexaBase

#endif
