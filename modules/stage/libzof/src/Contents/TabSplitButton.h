#pragma once

#include "Controllers/PushButtonMenuController.h"

// The split button of a tab content's bar: a local menu button bound to the
// tab content's own "SPLIT_TAB_ACTION". Its six items are the split modes;
// the action's show mask offers those that fit where the pane stands, and
// the chosen item's bit is the mode the pane splits by.
class TabSplitButton : public PushButtonMenuController
{
    Q_OBJECT

public:
    explicit TabSplitButton(QWidget* parent);
};
