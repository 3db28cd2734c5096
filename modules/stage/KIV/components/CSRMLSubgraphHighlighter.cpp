/*
 * Fills a highlighted subgraph's cell with a solid tint of its colour. The colour is picked by
 * record id from the table given to setColors. Every setter and draw takes the one mutex, so a
 * draw sees a consistent source, highlight set and table.
 */
#include "components/CSRMLSubgraphHighlighter.h"

#include "components/KIVColorTable.h"

#include <Graphics/CompoundPrimitive.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QMutexLocker>
#include <QPainter>
#include <QPalette>

namespace Graphics {

void CSRMLSubgraphHighlighter::setSource(const Talvo::SharedSource& source)
{
    QMutexLocker lock(&mMutex);
    mSource = source;
}

void CSRMLSubgraphHighlighter::setHighlight(const RecordIdSet& highlighted)
{
    QMutexLocker lock(&mMutex);
    mHighlighted = highlighted;
}

void CSRMLSubgraphHighlighter::setColors(const std::vector<QColor>& colors)
{
    QMutexLocker lock(&mMutex);
    mColors = colors;
}

QColor CSRMLSubgraphHighlighter::tint(const QColor& color)
{
    return KIVColorTable::tint(color);
}

void CSRMLSubgraphHighlighter::draw(CompoundLayerData& layer)
{
    QMutexLocker lock(&mMutex);
    // A use count above one means someone else shares the source. With only this component's copy,
    // the cell is left plain.
    if (!mSource || mSource.use_count() <= 1 || !layer.compound || !layer.painter)
        return;
    Talvo::URId id = 0;
    if (!mSource->convertBaseIndexToURId(layer.compound->index, id) || !mHighlighted.count(id))
        return;
    // Record id 13 with a table of five colours picks entry 3. The tint then halves each channel's
    // distance to white.
    const QColor base = mColors.empty()
        ? QApplication::palette().brush(QPalette::Active, QPalette::Highlight).color()
        : mColors[id % mColors.size()];
    layer.painter->setBrush(QBrush(tint(base), Qt::SolidPattern));
    layer.painter->setPen(Qt::NoPen);
    // A QRect's right and bottom are one pixel inside its extent, so widening by one lets the
    // pen-less fill cover the last column and row.
    const QRect cell = layer.cell.adjusted(0, 0, 1, 1);
    layer.painter->drawRects(&cell, 1);
}

} // namespace Graphics
