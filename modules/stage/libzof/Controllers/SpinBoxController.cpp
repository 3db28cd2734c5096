/*
 * Shows an index action in a spin box through IndexSpinBox::show, which is fed from four cached
 * values (current, minimum, maximum, count). Index messages update the cache and redraw. A change
 * of actions either clears the cache or asks the action for all four values. A change of the spin
 * box value leaves as a trigger message carrying one less than the shown value.
 */
#include "SpinBoxController.h"

#include "ActionVocabulary.h"
#include "IndexSpinBox.h"
#include "Adapters/BoolSlotAdapter.h"
#include "Adapters/IntSignalAdapter.h"
#include "Adapters/Message.h"
#include "Adapters/MessageChannels.h"

SpinBoxController::SpinBoxController(QWidget* parent)
    : QSpinBox(parent), mCurrent(0), mMinimum(0), mMaximum(0), mCount(0)
{
    setActionType(QString::fromLatin1(ActionType::INDEX_ACTION));
    messageSender().addSignalAdapter(new IntSignalAdapter(messageSender(), Channel::TRIGGER), this,
        SIGNAL(currentIndexChangedSignal(int)));
    messageReceiver().addSlotAdapter(
        new BoolSlotAdapter, this, SLOT(setEnabled(bool)), Channel::ENABLED);
    messageReceiver().addSlotAdapter(
        new BoolSlotAdapter, this, SLOT(setVisible(bool)), Channel::VISIBLE);
    // This internal connection shifts the value before it reaches the trigger adapter, which
    // listens to currentIndexChangedSignal rather than to valueChanged.
    QObject::connect(this, SIGNAL(valueChanged(int)), this, SLOT(currentIndexChangedSlot(int)));
}

void SpinBoxController::currentIndexChangedSlot(int index)
{
    // A spin value of 3 goes out as index 2.
    emit currentIndexChangedSignal(index - 1);
}

bool SpinBoxController::intercept(MessageBase& message)
{
    if (message.channel < IndexChannel::CURRENT)
        return Controller::intercept(message);
    const int value = static_cast<Message<int>&>(message).value;
    switch (message.channel) {
    case IndexChannel::CURRENT:
        mCurrent = value;
        break;
    case IndexChannel::MINIMUM:
        mMinimum = value;
        break;
    case IndexChannel::MAXIMUM:
        mMaximum = value;
        break;
    case IndexChannel::COUNT:
        mCount = value;
        break;
    // Single step and page step are consumed but not kept.
    default:
        break;
    }
    updateStatus();
    return true;
}

void SpinBoxController::actionsChanged()
{
    if (Controller::actions().empty()) {
        initStatus();
    } else {
        // Each reference message is pre-filled with the cached value, so a channel nobody answers
        // keeps its previous value instead of becoming 0.
        Message<int&> current(mCurrent, IndexChannel::CURRENT);
        messageSender().dispatch(current);
        Message<int&> minimum(mMinimum, IndexChannel::MINIMUM);
        messageSender().dispatch(minimum);
        Message<int&> maximum(mMaximum, IndexChannel::MAXIMUM);
        messageSender().dispatch(maximum);
        Message<int&> count(mCount, IndexChannel::COUNT);
        messageSender().dispatch(count);
    }
    updateStatus();
}

void SpinBoxController::initStatus()
{
    mCurrent = mMinimum = mMaximum = mCount = 0;
}

void SpinBoxController::updateStatus()
{
    IndexSpinBox::show(*this, mCurrent, mMinimum, mMaximum, mCount);
}
