/*
 * A narrower FailedException that passes its message through unchanged; handlers for any base
 * class also catch it.
 */
#pragma once

#include <NexaBase/FailedException.h>

namespace NexaBase {

class OperationFailedException : public FailedException
{
public:
    explicit OperationFailedException(std::string message) : FailedException(std::move(message)) { }
    ~OperationFailedException() override { }
};

} // namespace NexaBase
