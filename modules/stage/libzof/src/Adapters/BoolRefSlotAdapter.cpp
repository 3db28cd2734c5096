/*
 * Emits the bool reference of a Message<bool&>, so a connected slot can write the answer into the
 * sender's variable.
 */
#include "Adapters/BoolRefSlotAdapter.h"

#include <ZOF/Adapters/Message.h>

BoolRefSlotAdapter::BoolRefSlotAdapter() = default;

const char* BoolRefSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(bool&));
}

void BoolRefSlotAdapter::decode(MessageBase& message)
{
    emit adapter_signal(static_cast<Message<bool&>&>(message).value);
}
