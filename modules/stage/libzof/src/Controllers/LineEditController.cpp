#include "Controllers/LineEditController.h"

#include "Adapters/BoolSlotAdapter.h"
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/QStringSignalAdapter.h"

LineEditController::LineEditController(QWidget* parent) : QLineEdit(parent)
{
    messageSender().addSignalAdapter(new QStringSignalAdapter(messageSender(), Channel::Trigger),
        this, SIGNAL(signal_triggered(QString)));
    messageReceiver().addSlotAdapter(
        new BoolSlotAdapter, this, SLOT(setEnabled(bool)), Channel::Enabled);
    messageReceiver().addSlotAdapter(
        new BoolSlotAdapter, this, SLOT(setVisible(bool)), Channel::Visible);
    QObject::connect(this, &QLineEdit::textEdited, this, &LineEditController::on_edit);
}

void LineEditController::on_edit(QString text)
{
    if (text.length() > 3)
        emit signal_triggered(text);
}
