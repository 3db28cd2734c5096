/*
 * decode emits adapter_signal with the value of a Message<unsigned int>; no other message type may
 * reach it.
 */
#include "Adapters/UIntSlotAdapter.h"

#include <ZOF/Adapters/Message.h>

UIntSlotAdapter::UIntSlotAdapter() = default;

const char* UIntSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(unsigned int));
}

void UIntSlotAdapter::decode(MessageBase& message)
{
    emit adapter_signal(static_cast<Message<unsigned int>&>(message).value);
}
