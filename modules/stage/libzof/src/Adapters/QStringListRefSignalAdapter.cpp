/*
 * Turns each call of adapter_slot(QStringList&) into a Message<QStringList&> on this adapter's
 * channel that holds the caller's list by reference, and dispatches it through the sender.
 */
#include "Adapters/QStringListRefSignalAdapter.h"

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

QStringListRefSignalAdapter::QStringListRefSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* QStringListRefSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot(QStringList&));
}

void QStringListRefSignalAdapter::adapter_slot(QStringList& value)
{
    Message<QStringList&> message(value, channel());
    sender().dispatch(message);
}
