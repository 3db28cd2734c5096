/*
 * Builds the dock page "Display", a controller dock serving the actions of category DISPLAY.
 */
#include "Docks/DisplayDock.h"

#include <ZOF/Actions/ActionVocabulary.h>

DisplayDock::DisplayDock()
    : ControllerDock(QStringLiteral("Display"), QString::fromLatin1(ActionCategory::DISPLAY))
{
    setActionCategory(QString::fromLatin1(ActionCategory::DISPLAY));
}
