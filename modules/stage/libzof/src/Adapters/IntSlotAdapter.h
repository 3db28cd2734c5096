#pragma once

#include <ZOF/Adapters/SlotAdapter.h>

// Emits the payload of a Message<int>.
class IntSlotAdapter : public SlotAdapter
{
    Q_OBJECT

public:
    IntSlotAdapter();

    const char* signal_signature() const override;
    void decode(MessageBase& message) override;

signals:
    void adapter_signal(int value);
};
