#pragma once

#include <ZOF/Adapters/MessageInterceptor.h>
#include <ZOF/Adapters/MessageReceiver.h>
#include <ZOF/Adapters/MessageSender.h>

class Content;
struct MessageBase;

// A party of the framework's message traffic: actions and controllers are
// hubs. A hub sends through its sender and receives through its receiver;
// both are held by value, so the hub's adapters die with it.
class MessageHub : public MessageInterceptor
{
public:
    MessageHub();
    virtual ~MessageHub();

    MessageHub(const MessageHub&) = delete;
    MessageHub& operator=(const MessageHub&) = delete;

    MessageSender& messageSender();
    const MessageSender& messageSender() const;
    MessageReceiver& messageReceiver();
    const MessageReceiver& messageReceiver() const;

    // The content the hub belongs to (not owned), null until it is added.
    Content* content() const;
    void setContent(Content* content);

    // Files an answering adapter under the channel, without Qt connection.
    void addSlot(SlotAdapter* adapter, int channel);

    // Sees every incoming message before the adapters; returning true
    // consumes it.
    bool intercept(MessageBase& message) override;

private:
    // Declared in this order so that the receiver is destroyed first.
    MessageSender mSender;
    MessageReceiver mReceiver;
    Content* mContent;
};
