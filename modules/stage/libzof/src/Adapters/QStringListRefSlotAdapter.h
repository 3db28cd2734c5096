#pragma once

#include <ZOF/Adapters/SlotAdapter.h>
#include <QStringList>

// Emits the reference of a Message<QStringList&>, so that a connected slot can write
// the answer into the sender's variable.
class QStringListRefSlotAdapter : public SlotAdapter
{
    Q_OBJECT

public:
    QStringListRefSlotAdapter();

    const char* signal_signature() const override;
    void decode(MessageBase& message) override;

signals:
    void adapter_signal(QStringList& value);
};
