/*
 * An ExceptionBase subtype for runtime errors; it moves the message into the base and adds
 * nothing.
 */
#pragma once

#include <NexaBase/ExceptionBase.h>

namespace NexaBase {

class RuntimeException : public ExceptionBase
{
public:
    explicit RuntimeException(std::string message) : ExceptionBase(std::move(message)) { }
    ~RuntimeException() override { }
};

} // namespace NexaBase
