#pragma once

#include <QMetaType>

class MessageHub;

// A message of the framework: the channel it travels on and the hub that
// dispatched it. Plain and copyable; the typed forms in Message.h add one
// payload after these two fields.
struct MessageBase
{
    MessageBase();
    explicit MessageBase(int channel);

    int channel;
    MessageHub* origin;
};

Q_DECLARE_METATYPE(MessageBase)
