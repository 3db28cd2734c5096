/*
 * decode reads the message as a Message<int&>; signal_signature names the signal that
 * MessageReceiver::addSlotAdapter connects to the target slot.
 */
#include "Adapters/IntRefSlotAdapter.h"

#include <ZOF/Adapters/Message.h>

IntRefSlotAdapter::IntRefSlotAdapter() = default;

const char* IntRefSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(int&));
}

void IntRefSlotAdapter::decode(MessageBase& message)
{
    emit adapter_signal(static_cast<Message<int&>&>(message).value);
}
