/*
 * The message holds a reference to the slot's argument, so a receiver on the channel can write
 * into the variable of whoever emitted the signal.
 */
#include "Adapters/IntRefSignalAdapter.h"

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

IntRefSignalAdapter::IntRefSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* IntRefSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot(int&));
}

void IntRefSignalAdapter::adapter_slot(int& value)
{
    Message<int&> message(value, channel());
    sender().dispatch(message);
}
