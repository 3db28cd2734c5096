/*
 * Base of the signal adapters: it stores the sender by reference, so the sender must outlive the
 * adapter, and the channel that subclasses put on their messages.
 */
#include <ZOF/Adapters/SignalAdapter.h>

SignalAdapter::SignalAdapter(MessageSender& sender, int channel)
    : mSender(sender), mChannel(channel)
{ }

MessageSender& SignalAdapter::sender() const
{
    return mSender;
}

int SignalAdapter::channel() const
{
    return mChannel;
}
