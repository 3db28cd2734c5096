/*
 * A RuntimeException subtype that carries only its message text and adds no state.
 */
#pragma once

#include <NexaBase/RuntimeException.h>

namespace NexaBase {

class FailedException : public RuntimeException
{
public:
    explicit FailedException(std::string message) : RuntimeException(std::move(message)) { }
    ~FailedException() override { }
};

} // namespace NexaBase
