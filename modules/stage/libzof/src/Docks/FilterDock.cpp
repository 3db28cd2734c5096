/*
 * Builds the dock page "Filter", a controller dock serving the actions of category FILTER.
 */
#include "Docks/FilterDock.h"

#include <ZOF/Actions/ActionVocabulary.h>

FilterDock::FilterDock()
    : ControllerDock(QStringLiteral("Filter"), QString::fromLatin1(ActionCategory::FILTER))
{
    setActionCategory(QString::fromLatin1(ActionCategory::FILTER));
}
