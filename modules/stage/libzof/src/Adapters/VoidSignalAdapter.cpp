/*
 * Each call of the parameterless adapter_slot dispatches a MessageBase, built from this adapter's
 * channel alone, through the sender.
 */
#include "Adapters/VoidSignalAdapter.h"

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

VoidSignalAdapter::VoidSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* VoidSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot());
}

void VoidSignalAdapter::adapter_slot()
{
    MessageBase message(channel());
    sender().dispatch(message);
}
