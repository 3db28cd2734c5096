#pragma once

#include <ZOF/Adapters/SignalAdapter.h>

// Dispatches MessageBase on its channel for every call of its slot.
class VoidSignalAdapter : public SignalAdapter
{
    Q_OBJECT

public:
    VoidSignalAdapter(MessageSender& sender, int channel);

    const char* slot_signature() const override;

public slots:
    void adapter_slot();
};
