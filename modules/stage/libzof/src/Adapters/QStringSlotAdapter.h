/*
 * Declares a slot adapter that re-emits a Message<QString> value; signal_signature names
 * adapter_signal so that it can be connected by string.
 */
#pragma once

#include <ZOF/Adapters/SlotAdapter.h>
#include <QString>

// Emits the payload of a Message<QString>.
class QStringSlotAdapter : public SlotAdapter
{
    Q_OBJECT

public:
    QStringSlotAdapter();

    const char* signal_signature() const override;
    void decode(MessageBase& message) override;

signals:
    void adapter_signal(const QString& value);
};
