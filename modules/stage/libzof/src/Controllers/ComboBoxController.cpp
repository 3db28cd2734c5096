/*
 * A combo box controller: the user's choices go out as Trigger messages through the int signal
 * adapter, and the bound actions set the items and current index, either by messages intercepted
 * here or when asked after the bound actions change.
 */
#include "Controllers/ComboBoxController.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include "Adapters/EnabledAndVisible.h"
#include "Adapters/IntSignalAdapter.h"
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>

#include <NexaBase/Logging.h>

#include <QSignalBlocker>
#include <QStringList>

ComboBoxController::ComboBoxController(QWidget* parent) : QComboBox(parent)
{
    setActionType(QString::fromLatin1(ActionType::CHOISE_STRINGLIST_ACTION));
    messageSender().addSignalAdapter(
        new IntSignalAdapter(messageSender(), Channel::Trigger), this, SIGNAL(activated(int)));
    receiveEnabledAndVisible(messageReceiver(), this);
}

bool ComboBoxController::intercept(MessageBase& message)
{
    {
        NexaBase::Logging::Stream s = NexaBase::Logging::failure();
        if (s.init())
            s << "intercept" << message.channel;
    }
    if (message.channel == ChoiceChannel::Current) {
        const int index = static_cast<Message<int>&>(message).value;
        // Signals are blocked so the box's own listeners don't see an index set by the action.
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
        {
            NexaBase::Logging::Stream s = NexaBase::Logging::failure();
            if (s.init())
                s << "intercept 2 " << index;
        }
        return true;
    }
    if (message.channel == ChoiceChannel::Choices) {
        const QStringList& list = static_cast<Message<QStringList>&>(message).value;
        clear();
        const QSignalBlocker blocker(this);
        addItems(list);
        {
            NexaBase::Logging::Stream s = NexaBase::Logging::failure();
            if (s.init())
                s << "intercept 3 listsize" << list.size();
        }
        return true;
    }
    // Any other channel, such as Destroyed, goes to the base.
    return Controller::intercept(message);
}

void ComboBoxController::actionsChanged()
{
    int index = 1;
    QStringList list;
    // The messages carry references, so answering actions write into index and list, which start
    // as 1 and empty.
    Message<int&> current(index, ChoiceChannel::Current);
    messageSender().dispatch(current);
    Message<QStringList&> choices(list, ChoiceChannel::Choices);
    messageSender().dispatch(choices);

    const QSignalBlocker blocker(this);
    clear();
    addItems(list);
    setCurrentIndex(index);
}
