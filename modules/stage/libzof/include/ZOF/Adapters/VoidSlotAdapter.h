#pragma once

#include <ZOF/Adapters/SlotAdapter.h>

// Emits its signal for a message of any form; the payload is ignored.
class VoidSlotAdapter : public SlotAdapter
{
    Q_OBJECT

public:
    VoidSlotAdapter();

    const char* signal_signature() const override;
    void decode(MessageBase& message) override;

signals:
    void adapter_signal();
};
