/*
 * decode ignores what the message holds and emits the parameterless adapter_signal for every
 * message it receives.
 */
#include <ZOF/Adapters/VoidSlotAdapter.h>

#include <ZOF/Adapters/Message.h>

VoidSlotAdapter::VoidSlotAdapter() = default;

const char* VoidSlotAdapter::signal_signature() const
{
    return SIGNAL(adapter_signal(void));
}

void VoidSlotAdapter::decode(MessageBase&)
{
    emit adapter_signal();
}
