/*
 * decode emits adapter_signal with the value of the Message<QStringList> it is given; the cast is
 * unchecked, so only that message type may arrive.
 */
#include "Adapters/QStringListSlotAdapter.h"

#include <ZOF/Adapters/Message.h>

QStringListSlotAdapter::QStringListSlotAdapter() = default;

const char* QStringListSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(QStringList));
}

void QStringListSlotAdapter::decode(MessageBase& message)
{
    emit adapter_signal(static_cast<Message<QStringList>&>(message).value);
}
