/*
 * A horizontal slider that writes index messages on channel Current and above into itself through
 * IndexSlider, and passes lower channels to the base controller.
 */
#include "Controllers/SliderController.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include "Controllers/IndexSlider.h"
#include "Adapters/EnabledAndVisible.h"
#include "Adapters/IntSignalAdapter.h"
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>

SliderController::SliderController(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setActionType(QString::fromLatin1(ActionType::INDEX_ACTION));
    messageSender().addSignalAdapter(
        new IntSignalAdapter(messageSender(), Channel::Trigger), this, SIGNAL(valueChanged(int)));
    receiveEnabledAndVisible(messageReceiver(), this);
}

bool SliderController::intercept(MessageBase& message)
{
    if (message.channel < IndexChannel::Current)
        return Controller::intercept(message);
    IndexSlider::apply(*this, message.channel, static_cast<Message<int>&>(message).value);
    return true;
}

void SliderController::actionsChanged()
{
    // This also runs with no actions held, in which case refresh resets every value to 0.
    IndexSlider::refresh(*this, messageSender());
}
