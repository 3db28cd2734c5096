#include "DisplayDock.h"

#include "ActionVocabulary.h"

DisplayDock::DisplayDock()
    : ControllerDock(QStringLiteral("Display"), QString::fromLatin1(ActionCategory::DISPLAY))
{
    setActionCategory(QString::fromLatin1(ActionCategory::DISPLAY));
}
