#include <Graphics/CompoundNameDrawer.h>

#include <Graphics/CompoundPrimitive.h>

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace Graphics {

double CompoundNameDrawer::nameHeight(const QRect& cell)
{
    return std::min(18.0, std::max(11.0, cell.height() * 0.09));
}

CompoundNameDrawer::Block CompoundNameDrawer::layout(const CompoundLayerData& layer)
{
    Block block;
    if (!layer.compound || layer.compound->name.empty())
        return block;
    const double h = nameHeight(layer.cell);
    block.font.setPixelSize(std::max(9, int(h * 0.72)));
    QRectF r(layer.cell.left() + 4, int(layer.cell.bottom() - h - 2), layer.cell.width() - 8, h);
    if (r.intersects(layer.overlay)) {
        // The name stays centred: it gives up as much room on the far side
        // as the icons take on theirs.
        const double inset = layer.overlay.center().x() >= r.center().x()
            ? r.right() - layer.overlay.left() + 1
            : layer.overlay.right() + 1 - r.left();
        r.adjust(inset, 0, -inset, 0);
        if (r.width() <= 0)
            return block;
    }
    block.lines = wrap(QString::fromStdString(layer.compound->name), block.font, r.width(),
        maxLines(layer.cell, block.font));
    if (block.lines.isEmpty())
        return block;
    // Lines above the first grow the block upwards; the last line stands
    // where a one-line name does.
    block.lineHeight = QFontMetricsF(block.font).lineSpacing();
    r.setTop(r.top() - (block.lines.size() - 1) * block.lineHeight);
    block.rect = r;
    return block;
}

QRectF CompoundNameDrawer::labelRect(CompoundLayerData& layer)
{
    return layout(layer).rect;
}

void CompoundNameDrawer::draw(CompoundLayerData& layer)
{
    if (!layer.painter)
        return;
    const Block block = layout(layer);
    if (block.lines.isEmpty())
        return;
    layer.painter->setFont(block.font);
    layer.painter->setPen(QColor(40, 40, 40));
    // The last line fills the one-line rectangle, the others stand above it.
    const int n = block.lines.size();
    const double lastHeight = block.rect.height() - (n - 1) * block.lineHeight;
    const double lastTop = block.rect.bottom() - lastHeight;
    for (int i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        const double top = last ? lastTop : lastTop - (n - 1 - i) * block.lineHeight;
        layer.painter->drawText(QRectF(block.rect.left(), top, block.rect.width(),
                                    last ? lastHeight : block.lineHeight),
            Qt::AlignHCenter | Qt::AlignVCenter, block.lines[i]);
    }
}

} // namespace Graphics
