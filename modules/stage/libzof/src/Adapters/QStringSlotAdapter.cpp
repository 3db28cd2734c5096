/*
 * decode emits adapter_signal with the Message<QString> payload; the static cast assumes the
 * message really has that type.
 */
#include "Adapters/QStringSlotAdapter.h"

#include <ZOF/Adapters/Message.h>

QStringSlotAdapter::QStringSlotAdapter() = default;

const char* QStringSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(QString));
}

void QStringSlotAdapter::decode(MessageBase& message)
{
    emit adapter_signal(static_cast<Message<QString>&>(message).value);
}
