#pragma once

#include <ZOF/Controllers/Controller.h>

class QWidget;

// Base of controllers that are also a QWidget (the widget class comes first
// among the bases). The widget's enabled and visible state follow channels
// 0 and -1 of the held actions, its tooltip the first held action.
// A concrete controller calls init_widget_controller() at the end of its
// constructor, once the object is whole.
// QWidget has its own actions() and QObject its own connect(): a widget
// controller names the controller's ones as Controller::actions() and
// Controller::connect().
class WidgetController : public Controller
{
public:
    WidgetController();
    ~WidgetController() override;

    bool intercept(MessageBase& message) override;
    void actionsChanged() override;

protected:
    void init_widget_controller();

    // This controller as a widget, or null when it is none.
    QWidget* controllerWidget();
    // The held action with the lowest address, or null.
    Action* firstAction() const;
};
