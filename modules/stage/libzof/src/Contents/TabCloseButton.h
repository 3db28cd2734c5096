#pragma once

#include <ZOF/Controllers/PushButtonController.h>

// The close button of a tab content's bar, bound to "CLOSE_TAB_ACTION": it
// closes the current page and is enabled while there is one. It is not
// local: it is offered the actions the tab content gathers from its active
// contents as well as the tab content's own.
class TabCloseButton : public PushButtonController
{
    Q_OBJECT

public:
    explicit TabCloseButton(QWidget* parent);
};
