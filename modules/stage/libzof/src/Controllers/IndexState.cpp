/*
 * Keeps the last known index values in one int per channel: take stores an incoming value, and
 * request asks for values by handing out references to those same ints.
 */
#include <ZOF/Controllers/IndexState.h>

#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

int* IndexState::field(int channel)
{
    switch (channel) {
    case IndexChannel::Current:
        return &current;
    case IndexChannel::Minimum:
        return &minimum;
    case IndexChannel::Maximum:
        return &maximum;
    case IndexChannel::SingleStep:
        return &lineStep;
    case IndexChannel::PageStep:
        return &pageStep;
    case IndexChannel::Count:
        return &count;
    default:
        return nullptr;
    }
}

bool IndexState::take(MessageBase& message)
{
    // Channels other than the six index ones map to null, so take returns false and request skips
    // them.
    int* target = field(message.channel);
    if (!target)
        return false;
    *target = static_cast<Message<int>&>(message).value;
    return true;
}

void IndexState::request(MessageSender& sender, const std::vector<int>& channels)
{
    for (int channel : channels)
        if (int* target = field(channel)) {
            // The message holds a reference to the field, so a receiver that sets its value writes
            // the field itself.
            Message<int&> request(*target, channel);
            sender.dispatch(request);
        }
}
