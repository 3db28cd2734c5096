/*
 * Ties a vertical scroll bar to an index action. Moves of the bar leave as trigger messages
 * carrying the new value. Index messages from the action set the bar's value, range and steps
 * without echoing back. The bar can hide itself when its range is empty, and it re-reads all five
 * index values whenever its set of actions changes.
 */
#include "ScrollBarController.h"

#include "ActionVocabulary.h"
#include "Adapters/BoolSlotAdapter.h"
#include "Adapters/IntSignalAdapter.h"
#include "Adapters/Message.h"
#include "Adapters/MessageChannels.h"

ScrollBarController::ScrollBarController(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), mAutoHide(false)
{
    setActionType(QString::fromLatin1(ActionType::INDEX_ACTION));
    messageSender().addSignalAdapter(new IntSignalAdapter(messageSender(), Channel::TRIGGER), this,
                                     SIGNAL(valueChanged(int)));
    messageReceiver().addSlotAdapter(new BoolSlotAdapter, this, SLOT(setEnabled(bool)), Channel::ENABLED);
    messageReceiver().addSlotAdapter(new BoolSlotAdapter, this, SLOT(setVisible(bool)), Channel::VISIBLE);
}

void ScrollBarController::setAutoHide(bool autoHide)
{
    mAutoHide = autoHide;
    updateVisibility();
}

bool ScrollBarController::autoHide() const
{
    return mAutoHide;
}

void ScrollBarController::updateVisibility()
{
    // Hidden only when auto-hide is on and the range is empty, e.g. minimum 0 and maximum 0; a
    // range of 0..10 stays visible.
    setVisible(!mAutoHide || minimum() != maximum());
}

bool ScrollBarController::intercept(MessageBase& message)
{
    // Channels numbered below the index channels, such as enabled and visible, go to the base
    // handling.
    if (message.channel < IndexChannel::CURRENT)
        return Controller::intercept(message);
    const int value = static_cast<Message<int>&>(message).value;
    // Signals are blocked while the action's value is applied, so valueChanged does not send it
    // back as a trigger; the earlier blocking state is restored rather than cleared.
    const bool blocked = blockSignals(true);
    switch (message.channel) {
    case IndexChannel::CURRENT: setValue(value); break;
    case IndexChannel::MINIMUM: setMinimum(value); break;
    case IndexChannel::MAXIMUM: setMaximum(value); break;
    case IndexChannel::SINGLE_STEP: setSingleStep(value); break;
    case IndexChannel::PAGE_STEP: setPageStep(value); break;
    // Count and unknown channels are consumed without touching the bar.
    default: break;
    }
    blockSignals(blocked);
    updateVisibility();
    return true;
}

void ScrollBarController::actionsChanged()
{
    if (Controller::actions().empty())
        return;
    int values[5] = {0, 0, 0, 0, 0};
    // Relies on the five channels running consecutively from CURRENT in the order of values[]; a
    // slot nobody answers stays 0.
    for (int i = 0; i < 5; ++i) {
        Message<int&> request(values[i], IndexChannel::CURRENT + i);
        messageSender().dispatch(request);
    }
    const bool blocked = blockSignals(true);
    setValue(values[0]);
    setMinimum(values[1]);
    setMaximum(values[2]);
    setSingleStep(values[3]);
    setPageStep(values[4]);
    // The range may have clamped the value set before it.
    setValue(values[0]);
    blockSignals(blocked);
    updateVisibility();
}
