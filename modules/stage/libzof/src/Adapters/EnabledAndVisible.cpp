/*
 * Each call files fresh adapters on Enabled and Visible, replacing any there before; the receiver
 * deletes both the old and the new ones when it ends.
 */
#include "Adapters/EnabledAndVisible.h"

#include "Adapters/BoolSlotAdapter.h"
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Adapters/MessageReceiver.h>

#include <QWidget>

void receiveEnabledAndVisible(MessageReceiver& receiver, QWidget* widget)
{
    receiver.addSlotAdapter(new BoolSlotAdapter, widget, SLOT(setEnabled(bool)), Channel::Enabled);
    receiver.addSlotAdapter(new BoolSlotAdapter, widget, SLOT(setVisible(bool)), Channel::Visible);
}
