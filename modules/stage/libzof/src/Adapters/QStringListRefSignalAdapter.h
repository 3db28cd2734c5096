#pragma once

#include <ZOF/Adapters/SignalAdapter.h>
#include <QStringList>

// Dispatches Message<QStringList&> on its channel for every call of its slot.
class QStringListRefSignalAdapter : public SignalAdapter
{
    Q_OBJECT

public:
    QStringListRefSignalAdapter(MessageSender& sender, int channel);

    const char* slot_signature() const override;

public slots:
    void adapter_slot(QStringList& value);
};
