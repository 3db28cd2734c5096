/*
 * A receiver keeps at most one slot adapter per channel, hands each message first to its
 * interceptor and then to that channel's adapter, and owns every adapter ever filed, including
 * those later replaced.
 */
#include <ZOF/Adapters/MessageReceiver.h>

#include <ZOF/Adapters/MessageBase.h>
#include <ZOF/Adapters/MessageInterceptor.h>
#include <ZOF/Adapters/SlotAdapter.h>

#include <set>

MessageReceiver::MessageReceiver(MessageHub& hub, MessageInterceptor& interceptor)
    : mHub(hub), mInterceptor(interceptor)
{ }

MessageReceiver::~MessageReceiver()
{
    // An adapter may have been filed under several channels, or filed again
    // after it was replaced: delete each one once.
    std::set<SlotAdapter*> owned(mReplaced.begin(), mReplaced.end());
    for (const auto& entry : mAdapters)
        owned.insert(entry.second);
    for (SlotAdapter* adapter : owned)
        delete adapter;
}

MessageHub* MessageReceiver::hub() const
{
    return &mHub;
}

void MessageReceiver::addSlotAdapter(
    SlotAdapter* adapter, QObject* target, const char* slot, int channel)
{
    if (!adapter)
        return;
    const char* signal = adapter->signal_signature();
    // Without a signal, target or slot the adapter is filed unconnected: it still decodes
    // messages, but nothing hears its signal.
    if (signal && target && slot)
        QObject::connect(adapter, signal, target, slot);
    file(adapter, channel);
}

void MessageReceiver::addSlotAdapter(SlotAdapter* adapter, int channel)
{
    if (!adapter)
        return;
    file(adapter, channel);
}

SlotAdapter* MessageReceiver::slotAdapter(int channel) const
{
    auto it = mAdapters.find(channel);
    return it == mAdapters.end() ? nullptr : it->second;
}

// Filing the same adapter again changes nothing; a different one replaces it, and the old one goes
// to mReplaced so the destructor still deletes it. Filing A and then B on channel 3 leaves B in
// the map and A in mReplaced.
void MessageReceiver::file(SlotAdapter* adapter, int channel)
{
    SlotAdapter*& slot = mAdapters[channel];
    if (slot && slot != adapter)
        mReplaced.push_back(slot);
    slot = adapter;
}

void MessageReceiver::receive(MessageBase& message)
{
    // hub()->intercept(message), through the hub's interceptor part.
    if (mInterceptor.intercept(message))
        return;
    // A message on a channel with no adapter is dropped.
    if (SlotAdapter* adapter = slotAdapter(message.channel))
        adapter->decode(message);
}
