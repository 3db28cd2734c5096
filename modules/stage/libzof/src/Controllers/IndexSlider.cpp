/*
 * Applies index channel values to a slider with its signals blocked, so nothing is sent back to
 * the action.
 */
#include "Controllers/IndexSlider.h"

#include <QSignalBlocker>
#include <QAbstractSlider>

#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>

namespace IndexSlider {

namespace {
void set(QAbstractSlider& slider, int channel, int value)
{
    switch (channel) {
    case IndexChannel::Current:
        slider.setValue(value);
        break;
    case IndexChannel::Minimum:
        slider.setMinimum(value);
        break;
    case IndexChannel::Maximum:
        slider.setMaximum(value);
        break;
    case IndexChannel::SingleStep:
        slider.setSingleStep(value);
        break;
    case IndexChannel::PageStep:
        slider.setPageStep(value);
        break;
    default:
        break;
    }
}
} // namespace

void apply(QAbstractSlider& slider, int channel, int value)
{
    const QSignalBlocker blocker(slider);
    set(slider, channel, value);
}

void refresh(QAbstractSlider& slider, MessageSender& sender)
{
    // Asks the five consecutive channels from Current; unanswered ones stay 0.
    int values[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        Message<int&> request(values[i], IndexChannel::Current + i);
        sender.dispatch(request);
    }
    const QSignalBlocker blocker(slider);
    // Current is set again last because setValue clamps to the range at that time: with range 0..0
    // and current 7, the first set gives 0 and only the repeat, after a maximum of 20 has arrived,
    // gives 7.
    for (int i = 0; i < 5; ++i)
        set(slider, IndexChannel::Current + i, values[i]);
    set(slider, IndexChannel::Current, values[0]);
}

} // namespace IndexSlider
