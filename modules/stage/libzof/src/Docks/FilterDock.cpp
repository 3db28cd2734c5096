#include "Docks/FilterDock.h"

#include <ZOF/ActionVocabulary.h>

FilterDock::FilterDock()
    : ControllerDock(QStringLiteral("Filter"), QString::fromLatin1(ActionCategory::FILTER))
{
    setActionCategory(QString::fromLatin1(ActionCategory::FILTER));
}
