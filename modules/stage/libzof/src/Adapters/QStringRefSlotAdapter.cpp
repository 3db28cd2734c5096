/*
 * decode re-emits the reference inside a Message<QString&>, so connected slots read and write the
 * dispatcher's string directly.
 */
#include "Adapters/QStringRefSlotAdapter.h"

#include <ZOF/Adapters/Message.h>

QStringRefSlotAdapter::QStringRefSlotAdapter() = default;

const char* QStringRefSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(QString&));
}

void QStringRefSlotAdapter::decode(MessageBase& message)
{
    emit adapter_signal(static_cast<Message<QString&>&>(message).value);
}
