#include "components/CSRMLLabelDrawer.h"

#include "components/CSRMLLabelHighlighter.h"
#include "model/SubgraphName.h"

#include <CSRML/Subgraph.h>
#include <Graphics/CompoundPrimitive.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace Graphics {

void CSRMLLabelDrawer::setPattern(const QString& pattern)
{
    QMutexLocker lock(&mMutex);
    mPattern =
        pattern.isEmpty() ? QRegExp() : QRegExp(pattern, Qt::CaseInsensitive, QRegExp::Wildcard);
}

QRegExp CSRMLLabelDrawer::pattern()
{
    QMutexLocker lock(&mMutex);
    return mPattern;
}

CSRMLLabelDrawer::Block CSRMLLabelDrawer::layout(
    const CompoundLayerData& layer, const QRegExp& pattern)
{
    Block block;
    if (!layer.compound)
        return block;
    const QFontMetricsF metrics(block.font);
    const double numberWidth =
        metrics.horizontalAdvance(QString::number(layer.compound->index + 1));
    const QRect& cell = layer.cell;
    const double left = cell.left() + 4, top = cell.top() + 4;
    const double width = cell.right() - 8 - numberWidth - left + 1;
    // A subgraph without a nick is named by its place in the file.
    const bool subgraph =
        layer.compound->value<const CSRML::Subgraph*>("const CSRML::Subgraph*") != nullptr;
    block.label =
        QString::fromStdString(subgraph ? subgraphName(layer.compound->name, layer.compound->index)
                                        : layer.compound->name);
    block.lineHeight = metrics.lineSpacing();
    int most = maxLines(cell, block.font);
    // The lines stop above the grid's icons and the cell's bottom margin.
    while (most > 1 &&
        (top + most * block.lineHeight > cell.bottom() - 4 ||
            QRectF(left, top, width, most * block.lineHeight).intersects(QRectF(layer.overlay))))
        --most;
    // The first match of the pattern stays in the lines shown.
    const std::vector<std::pair<int, int>> found =
        CSRMLLabelHighlighter::matches(pattern, block.label);
    block.lines = wrapAround(block.label, block.font, width, most,
        found.empty() ? -1 : found.front().first, found.empty() ? 0 : found.front().second);
    if (block.lines.empty())
        return block;
    block.rect = block.ink = QRectF(left, top, width, block.lines.size() * block.lineHeight);
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        block.shown << block.lines[i].shown(block.label);
        block.ink |= lineInk(block.shown.back(), block.font, baseline(block, int(i)));
    }
    return block;
}

QPointF CSRMLLabelDrawer::baseline(const Block& block, int line)
{
    return QPointF(block.rect.left(),
        block.rect.top() + line * block.lineHeight + QFontMetricsF(block.font).ascent());
}

QRectF CSRMLLabelDrawer::labelRect(CompoundLayerData& layer)
{
    return layout(layer, pattern()).ink;
}

void CSRMLLabelDrawer::draw(CompoundLayerData& layer)
{
    QMutexLocker lock(&mMutex);
    if (!layer.painter || !layer.compound)
        return;
    try {
        QPainter& painter = *layer.painter;
        const Block block = layout(layer, mPattern);
        painter.setFont(block.font);
        painter.setPen(Qt::black);
        if (block.lines.empty())
            return;
        const QStringList& shown = block.shown;
        if (mPattern.isEmpty()) {
            // Each line on its baseline, never clipped to a box one line
            // spacing high: with a font whose line spacing is less than its
            // ascent and descent (a negative leading) that box would cut off
            // what lies below the baseline, an underscore first.
            for (int i = 0; i < shown.size(); ++i)
                painter.drawText(baseline(block, i), shown[i]);
            return;
        }
        // The lines as laid out, one paragraph each, so that the pattern is
        // coloured where it stands in the name.
        QTextDocument document(shown.join(QLatin1Char('\n')));
        document.setDefaultFont(block.font);
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::NoWrap);
        document.setDefaultTextOption(option);
        document.setDocumentMargin(0);
        // Each line as high as the plain label's lines: the document's own
        // line height would push the last line out of the label's room.
        QTextCursor cursor(&document);
        cursor.select(QTextCursor::Document);
        QTextBlockFormat lines;
        lines.setLineHeight(block.lineHeight, QTextBlockFormat::FixedHeight);
        cursor.mergeBlockFormat(lines);
        CSRMLLabelHighlighter highlighter(mPattern, nullptr);
        std::vector<CSRMLLabelHighlighter::Piece> pieces;
        for (const CellLabel::Line& line : block.lines)
            pieces.push_back({line.start, line.elidedBefore ? 1 : 0, line.length});
        highlighter.setLabel(block.label, pieces);
        highlighter.setDocument(&document);
        // setDocument only schedules the highlighting for the event loop;
        // the label is drawn now.
        highlighter.rehighlight();
        painter.save();
        painter.translate(block.rect.topLeft());
        // Clipped to the ink of the lines, not to their spacing.
        document.drawContents(&painter, block.ink.translated(-block.rect.topLeft()));
        painter.restore();
        highlighter.setDocument(nullptr);
    } catch (...) {
        // A label that cannot be drawn leaves the rest of the cell intact.
    }
}

} // namespace Graphics
