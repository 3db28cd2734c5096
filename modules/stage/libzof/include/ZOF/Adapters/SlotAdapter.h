#pragma once

#include <QObject>

struct MessageBase;

// Turns a message of one channel back into a Qt signal (or, for answering
// adapters, writes an answer straight into a reference message).
class SlotAdapter : public QObject
{
    Q_OBJECT

public:
    SlotAdapter();

    // The SIGNAL() string of the adapter's signal, or null when it has none.
    virtual const char* signal_signature() const = 0;
    virtual void decode(MessageBase& message) = 0;
};
