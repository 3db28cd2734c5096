#pragma once

#include <QObject>
#include <set>

struct MessageBase;
class MessageHub;
class SignalAdapter;

// The sending end of a hub. Signal adapters turn Qt signals of some object
// into messages that leave through send(); the sender owns its adapters.
class MessageSender : public QObject
{
    Q_OBJECT

public:
    explicit MessageSender(MessageHub& hub);
    ~MessageSender() override;

    MessageHub* hub() const;

    // Connects source's signal (a SIGNAL() string) to the adapter's slot and
    // takes the adapter over. Adding the same adapter again connects again.
    void addSignalAdapter(SignalAdapter* adapter, QObject* source, const char* signal);

    const std::set<SignalAdapter*>& signalAdapters() const;

    // Stamps the message with this hub and delivers it synchronously to
    // every connected receiver.
    void dispatch(MessageBase& message);

signals:
    void send(MessageBase& message);

private:
    MessageHub& mHub;
    std::set<SignalAdapter*> mAdapters;
};
