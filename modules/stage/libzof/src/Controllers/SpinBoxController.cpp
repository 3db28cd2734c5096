/*
 * Subscribes its IndexController base to the current, minimum, maximum and count channels, which
 * updateStatus shows one-based through IndexSpinBox. The step channels are not requested, so the
 * box keeps its own steps.
 */
#include "Controllers/SpinBoxController.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include "Controllers/IndexSpinBox.h"
#include "Adapters/EnabledAndVisible.h"
#include "Adapters/IntSignalAdapter.h"
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>

SpinBoxController::SpinBoxController(QWidget* parent)
    : QSpinBox(parent),
      IndexController({IndexChannel::Current, IndexChannel::Minimum, IndexChannel::Maximum,
          IndexChannel::Count})
{
    setActionType(QString::fromLatin1(ActionType::INDEX_ACTION));
    messageSender().addSignalAdapter(new IntSignalAdapter(messageSender(), Channel::Trigger), this,
        SIGNAL(currentIndexChangedSignal(int)));
    receiveEnabledAndVisible(messageReceiver(), this);
    QObject::connect(this, SIGNAL(valueChanged(int)), this, SLOT(currentIndexChangedSlot(int)));
}

void SpinBoxController::currentIndexChangedSlot(int index)
{
    // Example: when the box shows 5, index 4 goes out. Writes made in IndexSpinBox::show run with
    // signals blocked, so they send nothing.
    emit currentIndexChangedSignal(index - 1);
}

void SpinBoxController::updateStatus()
{
    IndexSpinBox::show(*this, mIndex.current, mIndex.minimum, mIndex.maximum, mIndex.count);
}
