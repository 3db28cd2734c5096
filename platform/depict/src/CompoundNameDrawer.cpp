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
    const QRect r(
        layer.cell.left() + 4, int(layer.cell.bottom() - h - 2), layer.cell.width() - 8, int(h));
    const QFontMetrics fm(font);
    const QString name =
        fm.elidedText(QString::fromStdString(layer.compound->name), Qt::ElideRight, r.width());
    layer.painter->setFont(font);
    layer.painter->setPen(QColor(40, 40, 40));
    layer.painter->drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, name);
}

} // namespace Graphics
