#include "QStringListSignalAdapter.h"

#include "Message.h"
#include "MessageSender.h"

QStringListSignalAdapter::QStringListSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* QStringListSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot(QStringList));
}

void QStringListSignalAdapter::adapter_slot(const QStringList& value)
{
    Message<QStringList> message(value, channel());
    sender().dispatch(message);
}
