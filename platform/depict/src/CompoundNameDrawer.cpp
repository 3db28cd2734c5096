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
    const QFontMetricsF metrics(block.font);
    block.lineHeight = metrics.lineSpacing();
    const int n = block.lines.size();
    const double lastTop = r.top();
    r.setTop(r.top() - (n - 1) * block.lineHeight);
    block.rect = block.ink = r;
    // Each line centred in its box: the last fills the one-line rectangle,
    // the others stand above it. A line is written on its baseline, never
    // clipped to its box: a font whose line spacing is less than its
    // ascent and descent (a negative leading) would lose what lies below
    // the baseline, an underscore first.
    for (int i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        const double top = last ? lastTop : lastTop - (n - 1 - i) * block.lineHeight;
        const double height = last ? h : block.lineHeight;
        const QPointF start(r.left() + (r.width() - metrics.horizontalAdvance(block.lines[i])) / 2,
            top + (height - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent());
        block.baselines.push_back(start);
        block.ink |= lineInk(block.lines[i], block.font, start);
    }
    return block;
}

QRectF CompoundNameDrawer::labelRect(CompoundLayerData& layer)
{
    return layout(layer).ink;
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
    for (int i = 0; i < block.lines.size(); ++i)
        layer.painter->drawText(block.baselines[std::size_t(i)], block.lines[i]);
}

} // namespace Graphics
