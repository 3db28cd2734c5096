#pragma once

#include <ZOF/Adapters/SignalAdapter.h>

// Dispatches Message<unsigned int> on its channel for every call of its slot.
class UIntSignalAdapter : public SignalAdapter
{
    Q_OBJECT

public:
    UIntSignalAdapter(MessageSender& sender, int channel);

    const char* slot_signature() const override;

public slots:
    void adapter_slot(unsigned int value);
};
