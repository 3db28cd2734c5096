#pragma once

#include <ZOF/Adapters/SlotAdapter.h>

// Emits the payload of a Message<bool>.
class BoolSlotAdapter : public SlotAdapter
{
    Q_OBJECT

public:
    BoolSlotAdapter();

    const char* signal_signature() const override;
    void decode(MessageBase& message) override;

signals:
    void adapter_signal(bool value);
};
