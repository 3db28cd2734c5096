#pragma once

#include <NexaBase/RuntimeException.h>

#include <string>

namespace Talvo {
namespace Storage {

// Thrown by a record provider's factory for a file that is neither empty
// nor unreadable but refused for the bound or the construct its message
// names (its size, its number of records, a DOCTYPE); Source::append tells
// its caller so (Source::AppendFailure::Refused).
class FileRefusedException : public NexaBase::RuntimeException
{
public:
    explicit FileRefusedException(std::string reason) : RuntimeException(std::move(reason)) { }
    ~FileRefusedException() override { }
};

} // namespace Storage
} // namespace Talvo
