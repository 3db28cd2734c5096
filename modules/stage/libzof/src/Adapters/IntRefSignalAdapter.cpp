#include "IntRefSignalAdapter.h"

#include "Message.h"
#include "MessageSender.h"

IntRefSignalAdapter::IntRefSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* IntRefSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot(int&));
}

void IntRefSignalAdapter::adapter_slot(int& value)
{
    Message<int&> message(value, channel());
    sender().dispatch(message);
}
