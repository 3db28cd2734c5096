#pragma once

class MessageReceiver;
class QWidget;

// Files the slot adapters that let an action enable, disable, show and hide
// a controller's widget: channel Enabled to the widget's setEnabled(bool),
// channel Visible to its setVisible(bool), on the controller's receiver.
void receiveEnabledAndVisible(MessageReceiver& receiver, QWidget* widget);
