/*
 * Each call of adapter_slot(QString&) becomes a Message<QString&> that holds the caller's string
 * by reference on this adapter's channel, dispatched through the sender.
 */
#include "Adapters/QStringRefSignalAdapter.h"

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

QStringRefSignalAdapter::QStringRefSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* QStringRefSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot(QString&));
}

void QStringRefSignalAdapter::adapter_slot(QString& value)
{
    Message<QString&> message(value, channel());
    sender().dispatch(message);
}
