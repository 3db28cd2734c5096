#pragma once

#include <NexaBase/RuntimeException.h>

namespace NexaBase {

// An element index outside a value's size.
class OutOfBoundException : public RuntimeException
{
public:
    // Defined in the core library; composes the message from all three.
    OutOfBoundException(long size, long index, const std::string& text);
    ~OutOfBoundException() override { }

    long size() const { return mSize; }
    long index() const { return mIndex; }

private:
    long mSize;
    long mIndex;
};

} // namespace NexaBase
