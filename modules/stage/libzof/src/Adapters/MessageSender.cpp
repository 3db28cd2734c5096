/*
 * A sender owns its signal adapters, each of which turns a Qt signal into a message; dispatch
 * stamps the message with the sender's hub and then emits send.
 */
#include <ZOF/Adapters/MessageSender.h>

#include <ZOF/Adapters/MessageBase.h>
#include <ZOF/Adapters/SignalAdapter.h>

MessageSender::MessageSender(MessageHub& hub) : mHub(hub) { }

MessageSender::~MessageSender()
{
    for (SignalAdapter* adapter : mAdapters)
        delete adapter;
}

MessageHub* MessageSender::hub() const
{
    return &mHub;
}

void MessageSender::addSignalAdapter(SignalAdapter* adapter, QObject* source, const char* signal)
{
    if (!adapter)
        return;
    // Without a source or signal the adapter is only owned; adding the same adapter twice stores
    // it once.
    if (source && signal)
        QObject::connect(source, signal, adapter, adapter->slot_signature());
    mAdapters.insert(adapter);
}

const std::set<SignalAdapter*>& MessageSender::signalAdapters() const
{
    return mAdapters;
}

void MessageSender::dispatch(MessageBase& message)
{
    message.origin = &mHub;
    emit send(message);
}
