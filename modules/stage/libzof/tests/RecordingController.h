#pragma once

#include <ZOF/Actions/Action.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Controllers/Controller.h>

#include <QStringList>

// A controller that records what reaches it.
class RecordingController : public Controller
{
public:
    int changes = 0;
    std::vector<int> channels;
    QStringList tooltipsSeen; // tooltip() of the sender while -5 is handled
    QStringList tooltipMessages; // text carried by -5 messages
    QStringList dyingTypes; // type() of actions announcing -2

    bool intercept(MessageBase& message) override
    {
        channels.push_back(message.channel);
        auto* action = static_cast<Action*>(message.origin);
        if (message.channel == Channel::Tooltip && action) {
            tooltipsSeen << action->tooltip();
            tooltipMessages << static_cast<Message<QString>&>(message).value;
        }
        if (message.channel == Channel::Destroyed)
            dyingTypes << static_cast<Message<Action*>&>(message).value->type();
        return Controller::intercept(message);
    }

    void actionsChanged() override { ++changes; }

    bool holds(Action* action) const { return actions().count(action) != 0; }
};
