#pragma once

#include <exception>
#include <string>
#include <utility>

namespace NexaBase {

// Root of every exception of the libraries: carries one message text.
class ExceptionBase : public std::exception
{
public:
    explicit ExceptionBase(std::string message) : mMessage(std::move(message)) { }
    ~ExceptionBase() override { }
    const char* what() const noexcept override { return mMessage.c_str(); }

private:
    std::string mMessage;
};

} // namespace NexaBase
