/*
 * Sends the text the user types through a QString signal adapter on the trigger channel, and
 * follows enabled and visible messages.
 */
#include "Controllers/LineEditController.h"

#include "Adapters/EnabledAndVisible.h"
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/QStringSignalAdapter.h"

LineEditController::LineEditController(QWidget* parent) : QLineEdit(parent)
{
    messageSender().addSignalAdapter(new QStringSignalAdapter(messageSender(), Channel::Trigger),
        this, SIGNAL(signal_triggered(QString)));
    receiveEnabledAndVisible(messageReceiver(), this);
    QObject::connect(this, &QLineEdit::textEdited, this, &LineEditController::on_edit);
}

void LineEditController::on_edit(QString text)
{
    // The shortest text sent has four characters: "abc" is dropped and "abcd" goes out.
    if (text.length() > 3)
        emit signal_triggered(text);
}
