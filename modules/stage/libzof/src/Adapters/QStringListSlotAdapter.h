/*
 * Declares a slot adapter whose decode re-emits a Message<QStringList> value, with
 * signal_signature naming adapter_signal so it can be connected by string.
 */
#pragma once

#include <ZOF/Adapters/SlotAdapter.h>
#include <QStringList>

// Emits the payload of a Message<QStringList>.
class QStringListSlotAdapter : public SlotAdapter
{
    Q_OBJECT

public:
    QStringListSlotAdapter();

    const char* signal_signature() const override;
    void decode(MessageBase& message) override;

signals:
    void adapter_signal(const QStringList& value);
};
