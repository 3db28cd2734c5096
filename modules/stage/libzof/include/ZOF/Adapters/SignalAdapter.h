#pragma once

#include <QObject>

class MessageSender;

// Turns a Qt signal into a message on one channel, dispatched through a
// sender. The typed adapters below it provide the slot.
class SignalAdapter : public QObject
{
    Q_OBJECT

public:
    SignalAdapter(MessageSender& sender, int channel);

    // The SLOT() string of the adapter's own slot.
    virtual const char* slot_signature() const = 0;

    MessageSender& sender() const;
    int channel() const;

private:
    MessageSender& mSender;
    int mChannel;
};
