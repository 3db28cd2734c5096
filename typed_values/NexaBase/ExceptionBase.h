#ifndef NEXABASE_EXCEPTIONBASE_H
#define NEXABASE_EXCEPTIONBASE_H

#include <exception>
#include <string>
#include <utility>

namespace NexaBase {

// Root of every exception of the libraries: carries one message text.
class ExceptionBase : public std::exception {
public:
    explicit ExceptionBase(std::string message) : message_(std::move(message)) {}
    ~ExceptionBase() override {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace NexaBase

#endif
