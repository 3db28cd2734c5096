/*
 * slot_signature names adapter_slot, the slot that MessageSender::addSignalAdapter connects the
 * source's bool signal to; each call becomes one dispatch.
 */
#include "Adapters/BoolSignalAdapter.h"

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

BoolSignalAdapter::BoolSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* BoolSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot(bool));
}

void BoolSignalAdapter::adapter_slot(bool value)
{
    Message<bool> message(value, channel());
    sender().dispatch(message);
}
