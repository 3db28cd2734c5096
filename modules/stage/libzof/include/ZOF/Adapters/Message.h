#pragma once

#include <ZOF/Adapters/MessageBase.h>

// A message with one payload. With a value type the message owns a copy of
// the value; with a reference type (Message<int&>) it refers to a variable of
// the sender, through which a receiver writes its answer.
//
// There is no run-time type tag: the protocol of a channel fixes the payload
// type, and receivers cast a MessageBase& to the form they expect.
template<class T>
struct Message : public MessageBase
{
    Message(T value, int channel) : MessageBase(channel), value(value) { }

    T value;
};
