#include "components/CSRMLLabelDrawer.h"

#include "components/CSRMLLabelHighlighter.h"
#include "model/SubgraphName.h"

#include <CSRML/Subgraph.h>
#include <Graphics/CompoundPrimitive.h>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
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

void CSRMLLabelDrawer::draw(CompoundLayerData& layer)
{
    QMutexLocker lock(&mMutex);
    if (!layer.painter || !layer.compound)
        return;
    try {
        QPainter& painter = *layer.painter;
        painter.setFont(QFont());
        painter.setPen(Qt::black);
        const int numberWidth =
            painter.fontMetrics().horizontalAdvance(QString::number(layer.compound->index + 1));
        QRect r = layer.cell;
        r.setLeft(r.left() + 4);
        r.setTop(r.top() + 4);
        r.setBottom(r.bottom() - 4);
        r.setRight(r.right() - 8 - numberWidth);
        // A long name that wraps far down stops above the grid's icons.
        if (r.intersects(layer.overlay))
            r.setBottom(layer.overlay.top() - 1);
        // A subgraph without a nick is named by its place in the file.
        const bool subgraph =
            layer.compound->value<const CSRML::Subgraph*>("const CSRML::Subgraph*") != nullptr;
        const QString label = QString::fromStdString(subgraph
                ? subgraphName(layer.compound->name, layer.compound->index)
                : layer.compound->name);

        // Long names wrap between words; only a word wider than the cell is
        // broken inside, so that the whole name stays readable.
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (mPattern.isEmpty()) {
            painter.drawText(QRectF(r), label, option);
            return;
        }
        QTextDocument document(label);
        document.setDefaultFont(painter.font());
        CSRMLLabelHighlighter highlighter(mPattern, nullptr);
        highlighter.setDocument(&document);
        // setDocument only schedules the highlighting for the event loop;
        // the label is drawn now.
        highlighter.rehighlight();
        document.setDefaultTextOption(option);
        document.setDocumentMargin(0);
        const int width = r.right() - r.left() + 1;
        document.setTextWidth(width);
        painter.save();
        painter.translate(r.left(), r.top());
        document.drawContents(&painter, QRectF(0, 0, width, r.bottom() - r.top() + 1));
        painter.restore();
        highlighter.setDocument(nullptr);
    } catch (...) {
        // A label that cannot be drawn leaves the rest of the cell intact.
    }
}

} // namespace Graphics
