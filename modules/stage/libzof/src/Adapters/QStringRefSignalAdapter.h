#pragma once

#include <ZOF/Adapters/SignalAdapter.h>
#include <QString>

// Dispatches Message<QString&> on its channel for every call of its slot.
class QStringRefSignalAdapter : public SignalAdapter
{
    Q_OBJECT

public:
    QStringRefSignalAdapter(MessageSender& sender, int channel);

    const char* slot_signature() const override;

public slots:
    void adapter_slot(QString& value);
};
