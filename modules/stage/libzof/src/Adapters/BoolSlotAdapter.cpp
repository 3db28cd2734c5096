/*
 * decode reads the message as a Message<bool>; signal_signature names the signal that
 * MessageReceiver::addSlotAdapter connects to the target slot.
 */
#include "Adapters/BoolSlotAdapter.h"

#include <ZOF/Adapters/Message.h>

BoolSlotAdapter::BoolSlotAdapter() = default;

const char* BoolSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(bool));
}

void BoolSlotAdapter::decode(MessageBase& message)
{
    emit adapter_signal(static_cast<Message<bool>&>(message).value);
}
