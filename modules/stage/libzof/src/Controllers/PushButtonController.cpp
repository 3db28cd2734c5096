/*
 * Forwards clicks as trigger messages and binds enabled and visible messages to the button;
 * setZOFIcon sets a Style icon at a given size.
 */
#include <ZOF/Controllers/PushButtonController.h>

#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/VoidSignalAdapter.h"
#include "Style/Style.h"

PushButtonController::PushButtonController(QWidget* parent) : QPushButton(parent)
{
    messageSender().addSignalAdapter(
        new VoidSignalAdapter(messageSender(), Channel::Trigger), this, SIGNAL(clicked()));
    init_widget_controller();
}

void PushButtonController::setZOFIcon(const QString& key, int width, int height)
{
    setIconSize(QSize(width, height));
    setIcon(Style::qicon(key));
}
