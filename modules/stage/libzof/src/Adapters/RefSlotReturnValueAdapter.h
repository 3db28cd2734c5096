#pragma once

#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/SlotAdapter.h>

#include <functional>

// Answers every Message<R&> on its channel with what a getter returns for
// an object (not owned), for example the current index of a view.
// Decoding with an empty getter throws std::bad_function_call.
// It emits no signal; file it with MessageHub::addSlot.
template<class O, class R>
class RefSlotReturnValueAdapter : public SlotAdapter
{
public:
    using Getter = std::function<R(O*)>;

    RefSlotReturnValueAdapter(O* object, Getter getter)
        : mObject(object), mGetter(std::move(getter))
    { }

    const char* signal_signature() const override { return nullptr; }

    void decode(MessageBase& message) override
    {
        static_cast<Message<R&>&>(message).value = mGetter(mObject);
    }

private:
    O* mObject;
    Getter mGetter;
};
