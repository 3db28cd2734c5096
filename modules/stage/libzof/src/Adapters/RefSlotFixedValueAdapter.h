#pragma once

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/SlotAdapter.h>

// Answers every Message<T&> on its channel with one fixed value.
// It emits no signal; file it with MessageHub::addSlot.
template<class T>
class RefSlotFixedValueAdapter : public SlotAdapter
{
public:
    explicit RefSlotFixedValueAdapter(const T& value) : mValue(value) { }

    const char* signal_signature() const override { return nullptr; }

    void decode(MessageBase& message) override
    {
        static_cast<Message<T&>&>(message).value = mValue;
    }

    const T& value() const { return mValue; }

private:
    T mValue;
};
