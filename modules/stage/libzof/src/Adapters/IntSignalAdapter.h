#pragma once

#include <ZOF/Adapters/SignalAdapter.h>

// Dispatches Message<int> on its channel for every call of its slot.
class IntSignalAdapter : public SignalAdapter
{
    Q_OBJECT

public:
    IntSignalAdapter(MessageSender& sender, int channel);

    const char* slot_signature() const override;

public slots:
    void adapter_slot(int value);
};
