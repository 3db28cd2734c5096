#pragma once

#include <vector>

class MessageBase;
class MessageSender;

// What an index controller knows of its action's position: one field per
// index channel (IndexChannel in ActionVocabulary.h). The spin box and the
// navigation bar keep one each (IndexController.h) and show it; the sliders
// keep theirs in the slider itself (IndexSlider).
struct IndexState
{
    int current = 0;
    int minimum = 0;
    int maximum = 0;
    int lineStep = 0;
    int pageStep = 0;
    int count = 0;

    // Takes the value of a message on an index channel (a Message<int>);
    // false, and nothing taken, for any other channel.
    bool take(MessageBase& message);
    // Asks the action for the channels given, in that order.
    void request(MessageSender& sender, const std::vector<int>& channels);
    // Back to all zero, as without an action.
    void clear() { *this = IndexState(); }

private:
    int* field(int channel);
};
