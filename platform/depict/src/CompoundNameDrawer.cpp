#include <Graphics/CompoundNameDrawer.h>

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace Graphics {

void CompoundNameDrawer::draw(CompoundLayerData& layer)
{
    if (!layer.compound || layer.compound->name.empty() || !layer.painter)
        return;
    const double h = CompoundDrawer::nameHeight(layer.cell);
    QFont font;
    font.setPixelSize(std::max(9, int(h * 0.72)));
    QRect r(
        layer.cell.left() + 4, int(layer.cell.bottom() - h - 2), layer.cell.width() - 8, int(h));
    if (r.intersects(layer.overlay)) {
        // The name stays centred: it gives up as much room on the far side
        // as the icons take on theirs.
        const int inset = layer.overlay.center().x() >= r.center().x()
            ? r.right() - layer.overlay.left() + 1
            : layer.overlay.right() - r.left() + 1;
        r.adjust(inset, 0, -inset, 0);
        if (r.width() <= 0)
            return;
    }
    const QFontMetrics fm(font);
    const QString name =
        fm.elidedText(QString::fromStdString(layer.compound->name), Qt::ElideRight, r.width());
    layer.painter->setFont(font);
    layer.painter->setPen(QColor(40, 40, 40));
    layer.painter->drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, name);
}

} // namespace Graphics
