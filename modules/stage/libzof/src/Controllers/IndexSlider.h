#pragma once

class QAbstractSlider;
class MessageSender;

// What the scroll bar and slider controllers share: writing the index
// protocol's values into a slider widget, with its signals blocked so that
// a value written from an action never goes back to it.
namespace IndexSlider {

// Writes one index message (current, smallest, largest, line or page step).
void apply(QAbstractSlider& slider, int channel, int value);

// Asks the held actions for all five values through the sender and writes
// them; without actions every value reads 0. The value is set again after
// the range, since an old range may have clamped it.
void refresh(QAbstractSlider& slider, MessageSender& sender);

} // namespace IndexSlider
