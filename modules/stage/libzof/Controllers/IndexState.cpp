/*
 * Keeps the six values of an index action (current, minimum, maximum, single step, page step,
 * count). take() stores an incoming value and request() asks a sender to fill fields. Both find
 * the field through field(), so a channel it does not map is ignored.
 */
#include "IndexState.h"

#include "ActionVocabulary.h"
#include "Adapters/Message.h"
#include "Adapters/MessageSender.h"

int* IndexState::field(int channel)
{
    switch (channel) {
    case IndexChannel::CURRENT:
        return &current;
    case IndexChannel::MINIMUM:
        return &minimum;
    case IndexChannel::MAXIMUM:
        return &maximum;
    case IndexChannel::SINGLE_STEP:
        return &lineStep;
    case IndexChannel::PAGE_STEP:
        return &pageStep;
    case IndexChannel::COUNT:
        return &count;
    default:
        return nullptr;
    }
}

bool IndexState::take(MessageBase& message)
{
    int* target = field(message.channel);
    if (!target)
        return false;
    *target = static_cast<Message<int>&>(message).value;
    return true;
}

void IndexState::request(MessageSender& sender, std::initializer_list<int> channels)
{
    for (int channel : channels)
        if (int* target = field(channel)) {
            // The reference message points at the field itself, so an answering receiver writes
            // straight into it; a field nobody answers keeps its old value.
            Message<int&> request(*target, channel);
            sender.dispatch(request);
        }
}
