#pragma once

#include <ZOF/Adapters/SlotAdapter.h>
#include <QString>

// Emits the reference of a Message<QString&>, so that a connected slot can write
// the answer into the sender's variable.
class QStringRefSlotAdapter : public SlotAdapter
{
    Q_OBJECT

public:
    QStringRefSlotAdapter();

    const char* signal_signature() const override;
    void decode(MessageBase& message) override;

signals:
    void adapter_signal(QString& value);
};
