/*
 * Paints the matched groups of each set key over a structure cell. The cell is framed at the first
 * key that has groups, and the primitive's text is written afterwards. setHighlight and draw hold
 * the same mutex, so keys and colour indices change only between draws.
 */
#include "components/CSRMLCompoundHighlighter.h"

#include "components/KIVMatchedGroups.h"

#include <Graphics/CompoundPrimitive.h>
#include <Talvo/GroupContainer.h>

#include <QApplication>
#include <QMutexLocker>
#include <QPainter>
#include <QPalette>
#include <QTextOption>

namespace Graphics {

void CSRMLCompoundHighlighter::setHighlight(
    const std::vector<Talvo::PropertyKey>& keys, const std::vector<int>& colorIndices)
{
    QMutexLocker lock(&mMutex);
    mKeys = keys;
    mColorIndices = colorIndices;
}

void CSRMLCompoundHighlighter::draw(CompoundLayerData& layer)
{
    QMutexLocker lock(&mMutex);
    const Talvo::Compound* compound = KIVMatchedGroups::compoundOf(layer);
    // Without keys or a compound nothing is drawn, not even the text.
    if (mKeys.empty() || !compound || !layer.painter)
        return;
    QPainter* painter = layer.painter;
    QColor highlight = QApplication::palette().brush(QPalette::Active, QPalette::Highlight).color();
    highlight.setAlpha(128);
    const QBrush brush(highlight, Qt::SolidPattern);
    painter->setBrush(brush);
    painter->setPen(Qt::NoPen);

    bool first = true;
    for (std::size_t i = 0; i < mKeys.size(); ++i) {
        const Talvo::GroupContainer& groups = KIVMatchedGroups::read(*compound, mKeys[i]);
        if (groups.empty())
            continue;
        const QRect frame = layer.cell.adjusted(1, 1, 0, 0);
        if (first) {
            first = false;
            // With no colour table the frame takes the palette highlight; otherwise the cell gets
            // a light fill and a grey frame.
            if (mColors.empty()) {
                painter->setBrush(Qt::NoBrush);
                painter->setPen(QPen(QBrush(highlight, Qt::SolidPattern), 5.0, Qt::SolidLine,
                    Qt::SquareCap, Qt::BevelJoin));
                painter->drawRects(&frame, 1);
            } else {
                painter->fillRect(layer.cell, QColor(243, 247, 250, 255));
                painter->setBrush(Qt::NoBrush);
                painter->setPen(QPen(QBrush(QColor(187, 187, 197, 255), Qt::SolidPattern), 5.0,
                    Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
                painter->drawRects(&frame, 1);
            }
        }
        QBrush groupBrush = brush;
        if (!mColors.empty()) {
            // A key beyond the colour indices uses index 0. The double modulo wraps negative
            // indices: -1 with 4 colours gives -1 % 4 = -1, which as size_t plus 4 wraps to 3.
            const int index = i < mColorIndices.size() ? mColorIndices[i] : 0;
            const std::size_t n = mColors.size();
            groupBrush = QBrush(mColors[(std::size_t(index % int(n)) + n) % n], Qt::SolidPattern);
        }
        KIVMatchedGroups::paint(layer, groups, groupBrush, false);
    }
    // The text is drawn after the groups so that it lies on top of them.
    if (!layer.compound->text.empty())
        painter->drawText(
            QRectF(layer.cell), QString::fromStdString(layer.compound->text), QTextOption());
}

} // namespace Graphics
