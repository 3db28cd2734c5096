/*
 * Constructs the tab content, which does nothing beyond setting the tab's own label.
 */
#include "widgets/KIVEdit.h"

KIVEdit::KIVEdit(QWidget* parent) : TabContent(parent)
{
    setContentLabel(QStringLiteral("Edit"));
}
