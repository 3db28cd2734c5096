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
    const QColor fill(
        (base.red() + 3 * 255) / 4, (base.green() + 3 * 255) / 4, (base.blue() + 3 * 255) / 4);
    layer.painter->setBrush(fill);
    layer.painter->setPen(QPen(base, 2.0));
    layer.painter->drawRect(QRectF(layer.cell).adjusted(1, 1, -1, -1));
}

} // namespace Graphics
