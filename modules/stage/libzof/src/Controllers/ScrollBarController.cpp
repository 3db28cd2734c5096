/*
 * A vertical scroll bar bound to index actions. The user's value changes go out on the trigger
 * channel, and index messages update the bar through IndexSlider. With auto hide on, the bar hides
 * while its range holds a single value.
 */
#include <ZOF/Controllers/ScrollBarController.h>

#include <ZOF/Actions/ActionVocabulary.h>
#include "Controllers/IndexSlider.h"
#include "Adapters/EnabledAndVisible.h"
#include "Adapters/IntSignalAdapter.h"
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>

ScrollBarController::ScrollBarController(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), mAutoHide(false)
{
    setActionType(QString::fromLatin1(ActionType::INDEX_ACTION));
    messageSender().addSignalAdapter(
        new IntSignalAdapter(messageSender(), Channel::Trigger), this, SIGNAL(valueChanged(int)));
    receiveEnabledAndVisible(messageReceiver(), this);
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
    // Example: with auto hide on, a range of 0..0 hides the bar and a range of 0..9 shows it; with
    // auto hide off, the bar always shows.
    setVisible(!mAutoHide || minimum() != maximum());
}

bool ScrollBarController::intercept(MessageBase& message)
{
    if (message.channel < IndexChannel::Current)
        return Controller::intercept(message);
    IndexSlider::apply(*this, message.channel, static_cast<Message<int>&>(message).value);
    updateVisibility();
    return true;
}

void ScrollBarController::actionsChanged()
{
    // With no held actions the bar keeps its last values, where a refresh would read zeros.
    if (Controller::actions().empty())
        return;
    IndexSlider::refresh(*this, messageSender());
    updateVisibility();
}
