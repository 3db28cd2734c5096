/*
 * Each call of adapter_slot(unsigned int) becomes a Message<unsigned int> that carries the value
 * on this adapter's channel, dispatched through its sender.
 */
#include "Adapters/UIntSignalAdapter.h"

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

UIntSignalAdapter::UIntSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* UIntSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot(unsigned int));
}

void UIntSignalAdapter::adapter_slot(unsigned int value)
{
    Message<unsigned int> message(value, channel());
    sender().dispatch(message);
}
