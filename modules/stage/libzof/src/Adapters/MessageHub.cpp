/*
 * A hub owns one sender and one receiver, both bound to the hub, and the receiver uses the hub as
 * its interceptor. The intercept here never claims a message, so each one reaches the receiver's
 * slot adapter for its channel. The content pointer starts null and is not owned.
 */
#include <ZOF/Adapters/MessageHub.h>

MessageHub::MessageHub() : mSender(*this), mReceiver(*this, *this), mContent(nullptr) { }

MessageHub::~MessageHub() = default;

MessageSender& MessageHub::messageSender()
{
    return mSender;
}

const MessageSender& MessageHub::messageSender() const
{
    return mSender;
}

MessageReceiver& MessageHub::messageReceiver()
{
    return mReceiver;
}

const MessageReceiver& MessageHub::messageReceiver() const
{
    return mReceiver;
}

Content* MessageHub::content() const
{
    return mContent;
}

void MessageHub::setContent(Content* content)
{
    mContent = content;
}

void MessageHub::addSlot(SlotAdapter* adapter, int channel)
{
    mReceiver.addSlotAdapter(adapter, channel);
}

bool MessageHub::intercept(MessageBase&)
{
    return false;
}
