/*
 * Constructs the tab content, which does nothing beyond setting the tab's own label.
 */
#include "widgets/KIVHelp.h"

KIVHelp::KIVHelp(QWidget* parent) : TabContent(parent)
{
    setContentLabel(QStringLiteral("Help"));
}
