/*
 * slot_signature names adapter_slot, which MessageSender::addSignalAdapter connects the source's
 * int signal to; each call becomes one dispatch.
 */
#include "Adapters/IntSignalAdapter.h"

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

IntSignalAdapter::IntSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* IntSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot(int));
}

void IntSignalAdapter::adapter_slot(int value)
{
    Message<int> message(value, channel());
    sender().dispatch(message);
}
