#pragma once

struct MessageBase;

// What sees every message a receiver takes in before the receiver's slot
// adapters do: the hub that holds the receiver.
class MessageInterceptor
{
public:
    // Returning true consumes the message.
    virtual bool intercept(MessageBase& message) = 0;

protected:
    ~MessageInterceptor() = default;
};
