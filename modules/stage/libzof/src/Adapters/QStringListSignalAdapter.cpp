/*
 * Each call of adapter_slot becomes a Message<QStringList> on the adapter's channel, dispatched
 * through its sender.
 */
#include "Adapters/QStringListSignalAdapter.h"

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

QStringListSignalAdapter::QStringListSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* QStringListSignalAdapter::slot_signature() const
{
    // Qt normalizes const QStringList& to QStringList, so this string matches the declared slot.
    return SLOT(adapter_slot(QStringList));
}

void QStringListSignalAdapter::adapter_slot(const QStringList& value)
{
    Message<QStringList> message(value, channel());
    sender().dispatch(message);
}
