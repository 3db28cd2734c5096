/*
 * decode reads the message on its channel as a Message<int> and emits its value to the connected
 * slot.
 */
#include "Adapters/IntSlotAdapter.h"

#include <ZOF/Adapters/Message.h>

IntSlotAdapter::IntSlotAdapter() = default;

const char* IntSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(int));
}

void IntSlotAdapter::decode(MessageBase& message)
{
    emit adapter_signal(static_cast<Message<int>&>(message).value);
}
