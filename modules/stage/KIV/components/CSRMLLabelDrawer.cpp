#include "components/CSRMLLabelDrawer.h"

#include "components/CSRMLLabelHighlighter.h"
#include "model/SubgraphName.h"

#include <CSRML/Subgraph.h>
#include <Graphics/CompoundPrimitive.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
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

CSRMLLabelDrawer::Block CSRMLLabelDrawer::layout(const CompoundLayerData& layer)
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
    const QString label =
        QString::fromStdString(subgraph ? subgraphName(layer.compound->name, layer.compound->index)
                                        : layer.compound->name);
    block.lineHeight = metrics.lineSpacing();
    int most = maxLines(cell, block.font);
    // The lines stop above the grid's icons and the cell's bottom margin.
    while (most > 1 &&
        (top + most * block.lineHeight > cell.bottom() - 4 ||
            QRectF(left, top, width, most * block.lineHeight).intersects(QRectF(layer.overlay))))
        --most;
    block.lines = wrap(label, block.font, width, most);
    if (!block.lines.isEmpty())
        block.rect = QRectF(left, top, width, block.lines.size() * block.lineHeight);
    return block;
}

QRectF CSRMLLabelDrawer::labelRect(CompoundLayerData& layer)
{
    return layout(layer).rect;
}

void CSRMLLabelDrawer::draw(CompoundLayerData& layer)
{
    QMutexLocker lock(&mMutex);
    if (!layer.painter || !layer.compound)
        return;
    try {
        QPainter& painter = *layer.painter;
        const Block block = layout(layer);
        painter.setFont(block.font);
        painter.setPen(Qt::black);
        if (block.lines.isEmpty())
            return;
        if (mPattern.isEmpty()) {
            for (int i = 0; i < block.lines.size(); ++i)
                painter.drawText(QRectF(block.rect.left(), block.rect.top() + i * block.lineHeight,
                                     block.rect.width(), block.lineHeight),
                    Qt::AlignLeft | Qt::AlignTop, block.lines[i]);
            return;
        }
        // The lines as laid out, one paragraph each, so that the pattern is
        // coloured where it stands.
        QTextDocument document(block.lines.join(QLatin1Char('\n')));
        document.setDefaultFont(block.font);
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::NoWrap);
        document.setDefaultTextOption(option);
        document.setDocumentMargin(0);
        CSRMLLabelHighlighter highlighter(mPattern, nullptr);
        highlighter.setDocument(&document);
        // setDocument only schedules the highlighting for the event loop;
        // the label is drawn now.
        highlighter.rehighlight();
        painter.save();
        painter.translate(block.rect.topLeft());
        document.drawContents(&painter, QRectF(QPointF(0, 0), block.rect.size()));
        painter.restore();
        highlighter.setDocument(nullptr);
    } catch (...) {
        // A label that cannot be drawn leaves the rest of the cell intact.
    }
}

} // namespace Graphics
