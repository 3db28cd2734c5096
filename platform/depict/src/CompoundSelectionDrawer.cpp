#include <Graphics/CompoundSelectionDrawer.h>

#include <Graphics/CompoundPrimitive.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace Graphics {

void CompoundSelectionDrawer::draw(CompoundLayerData& layer)
{
    if (!layer.compound || !layer.compound->selected || !layer.painter)
        return;
    const QColor base =
        QGuiApplication::palette().brush(QPalette::Active, QPalette::Highlight).color();
    // A quarter of the highlight colour, laid over what the drawers before
    // this one painted (on a white cell the light tint of the highlight), so
    // that marks drawn under the selection stay visible.
    QColor fill = base;
    fill.setAlpha(64);
    layer.painter->setBrush(fill);
    layer.painter->setPen(QPen(base, 2.0));
    layer.painter->drawRect(QRectF(layer.cell).adjusted(1, 1, -1, -1));
}

} // namespace Graphics
