/*
 * Draws a selected record's cell as a filled rectangle with a thick frame in its colour, chosen by
 * compound index modulo the table.
 */
#include "components/CSRMLSubgraphSelectionDrawer.h"

#include <Graphics/CompoundPrimitive.h>

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace Graphics {

void CSRMLSubgraphSelectionDrawer::draw(CompoundLayerData& layer)
{
    if (!layer.painter || !layer.compound || !layer.compound->selected)
        return;
    const QColor base = mColors.empty()
        ? QApplication::palette().brush(QPalette::Active, QPalette::Highlight).color()
        : mColors[layer.compound->index % mColors.size()];
    // The fill halves each channel's distance to white: base (0, 120, 215) gives (127, 187, 235).
    const QColor fill(
        (base.red() + 255) / 2, (base.green() + 255) / 2, (base.blue() + 255) / 2, 255);
    QPainter& painter = *layer.painter;
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    // The 7-pixel pen is stroked centred on the rectangle's edge, so about half of it lies outside
    // the cell.
    painter.setPen(
        QPen(QBrush(base, Qt::SolidPattern), 7.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(layer.cell.adjusted(0, 0, 1, 1));
}

} // namespace Graphics
