/*
 * Each call of adapter_slot becomes a Message<QString> on this adapter's channel, dispatched
 * through its sender.
 */
#include "Adapters/QStringSignalAdapter.h"

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

QStringSignalAdapter::QStringSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* QStringSignalAdapter::slot_signature() const
{
    // Qt normalizes const QString& to QString, so this string matches the declared slot.
    return SLOT(adapter_slot(QString));
}

void QStringSignalAdapter::adapter_slot(const QString& value)
{
    Message<QString> message(value, channel());
    sender().dispatch(message);
}
