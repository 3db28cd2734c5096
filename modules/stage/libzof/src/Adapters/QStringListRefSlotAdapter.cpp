/*
 * decode re-emits the reference inside an incoming Message<QStringList&>, so connected slots act
 * on the dispatcher's list itself.
 */
#include "Adapters/QStringListRefSlotAdapter.h"

#include <ZOF/Adapters/Message.h>

QStringListRefSlotAdapter::QStringListRefSlotAdapter() = default;

const char* QStringListRefSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(QStringList&));
}

void QStringListRefSlotAdapter::decode(MessageBase& message)
{
    emit adapter_signal(static_cast<Message<QStringList&>&>(message).value);
}
