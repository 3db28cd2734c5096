#pragma once

#include <QMetaType>

class MessageHub;

// A message of the framework: the channel it travels on and the hub that
// dispatched it. Plain and copyable; the typed forms in Message.h add one
// payload after these two fields.
struct MessageBase
{
    MessageBase() = default;
    explicit MessageBase(int channel) : channel(channel) { }

    int channel = 0;
    MessageHub* origin = nullptr;
};

Q_DECLARE_METATYPE(MessageBase)
