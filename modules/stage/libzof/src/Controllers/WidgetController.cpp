/*
 * Gives any QWidget-derived controller its tooltip and enabled state from its first held action.
 * actionsChanged copies both from that action, and intercept answers each tooltip message by
 * refreshing the tooltip.
 */
#include <ZOF/Controllers/WidgetController.h>

#include <ZOF/Actions/Action.h>
#include "Adapters/EnabledAndVisible.h"
#include <ZOF/Adapters/MessageChannels.h>

#include <QWidget>

WidgetController::WidgetController() = default;

WidgetController::~WidgetController() = default;

void WidgetController::init_widget_controller()
{
    QWidget* widget = controllerWidget();
    if (!widget)
        return;
    receiveEnabledAndVisible(messageReceiver(), widget);
}

QWidget* WidgetController::controllerWidget()
{
    // Null when the concrete object is not a QWidget; every caller here checks for that.
    return dynamic_cast<QWidget*>(this);
}

Action* WidgetController::firstAction() const
{
    return actions().empty() ? nullptr : *actions().begin();
}

bool WidgetController::intercept(MessageBase& message)
{
    QWidget* widget = controllerWidget();
    if (message.channel == Channel::Tooltip && widget) {
        Action* first = firstAction();
        if (first) {
            // The action caches a new tooltip only after announcing it, so
            // the first action's own announcement carries the fresh text.
            if (message.origin == static_cast<MessageHub*>(first))
                widget->setToolTip(static_cast<Message<QString>&>(message).value);
            else
                widget->setToolTip(first->tooltip());
        }
        // Tooltip messages are consumed even with no action or no widget, so the base controller
        // never sees them.
        return true;
    }
    return Controller::intercept(message);
}

void WidgetController::actionsChanged()
{
    QWidget* widget = controllerWidget();
    Action* first = firstAction();
    // Without a widget or an action, the widget keeps its tooltip and enabled state.
    if (!widget || !first)
        return;
    widget->setToolTip(first->tooltip());
    widget->setEnabled(first->isEnabled());
}
