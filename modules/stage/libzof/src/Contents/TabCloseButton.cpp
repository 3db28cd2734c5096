/*
 * Binds the bar's close button to the close-tab action and gives it the tab-close icon.
 */
#include "Contents/TabCloseButton.h"

#include <ZOF/Actions/ActionVocabulary.h>

TabCloseButton::TabCloseButton(QWidget* parent) : PushButtonController(parent)
{
    setActionType(QString::fromLatin1(ActionType::CLOSE_TAB_ACTION));
    setZOFIcon(QStringLiteral("zof|tab_close.svg"), 16, 20);
}
