#pragma once

#include <ZOF/Adapters/SlotAdapter.h>

// Emits the payload of a Message<unsigned int>.
class UIntSlotAdapter : public SlotAdapter
{
    Q_OBJECT

public:
    UIntSlotAdapter();

    const char* signal_signature() const override;
    void decode(MessageBase& message) override;

signals:
    void adapter_signal(unsigned int value);
};
