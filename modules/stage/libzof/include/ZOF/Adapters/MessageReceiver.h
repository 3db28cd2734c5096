#pragma once

#include <QObject>
#include <map>
#include <vector>

struct MessageBase;
class MessageHub;
class MessageInterceptor;
class SlotAdapter;

// The receiving end of a hub. Each incoming message goes first to the
// hub's intercept(), then to the slot adapter filed under the message's
// channel. The receiver owns every adapter filed with it. It reaches the
// hub's intercept() through the hub's interceptor part, so that it needs
// no more of the hub than its name.
class MessageReceiver : public QObject
{
    Q_OBJECT

public:
    // The owning hub and its interceptor part: the same object.
    MessageReceiver(MessageHub& hub, MessageInterceptor& interceptor);
    ~MessageReceiver() override;

    // The owning hub.
    MessageHub* hub() const;

    // Connects the adapter's signal to target's slot (a SLOT() string) and
    // files the adapter under the channel, in place of any adapter before.
    void addSlotAdapter(SlotAdapter* adapter, QObject* target, const char* slot, int channel);
    // Files an adapter that emits no signal (an answering adapter).
    void addSlotAdapter(SlotAdapter* adapter, int channel);

    // The adapter filed under the channel, or null.
    SlotAdapter* slotAdapter(int channel) const;

public slots:
    void receive(MessageBase& message);

private:
    void file(SlotAdapter* adapter, int channel);

    MessageHub& mHub;
    MessageInterceptor& mInterceptor;
    std::map<int, SlotAdapter*> mAdapters;
    // Adapters replaced under their channel. They are no longer consulted
    // but are kept until the receiver dies, since a replacement may happen
    // while the old adapter is still emitting.
    std::vector<SlotAdapter*> mReplaced;
};
