#ifndef NEXABASE_OUTOFBOUNDEXCEPTION_H
#define NEXABASE_OUTOFBOUNDEXCEPTION_H

#include <NexaBase/RuntimeException.h>

namespace NexaBase {

// An element index outside a value's size.
class OutOfBoundException : public RuntimeException {
public:
    // Defined in the core library; composes the message from all three.
    OutOfBoundException(long size, long index, std::string const& text);
    ~OutOfBoundException() override {}

    long size() const { return mSize; }
    long index() const { return mIndex; }

private:
    long mSize;
    long mIndex;
};

} // namespace NexaBase

#endif
