#pragma once

#include <ZOF/Adapters/SignalAdapter.h>

// Dispatches Message<bool> on its channel for every call of its slot.
class BoolSignalAdapter : public SignalAdapter
{
    Q_OBJECT

public:
    BoolSignalAdapter(MessageSender& sender, int channel);

    const char* slot_signature() const override;

public slots:
    void adapter_slot(bool value);
};
