#pragma once

#include <ZOF/Adapters/SlotAdapter.h>

// Emits the reference of a Message<int&>, so that a connected slot can write
// the answer into the sender's variable.
class IntRefSlotAdapter : public SlotAdapter
{
    Q_OBJECT

public:
    IntRefSlotAdapter();

    const char* signal_signature() const override;
    void decode(MessageBase& message) override;

signals:
    void adapter_signal(int& value);
};
