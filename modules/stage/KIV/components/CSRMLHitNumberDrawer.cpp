/*
 * Draws one count from the bound count vector at the bottom left of a cell: the source maps the
 * cell's compound index to a record id, and that id indexes the counts. The mutex is held through
 * the whole draw, so setContext cannot swap the source or counts partway. The three drawers are
 * instantiated here to match the header's extern declarations.
 */
#include "components/CSRMLHitNumberDrawer.h"

#include <Graphics/CompoundPrimitive.h>
#include <Talvo/Source.h>

#include <QFont>
#include <QPainter>

namespace Graphics {

template<class Derived>
void HitNumberDrawerBase<Derived>::draw(CompoundLayerData& layer)
{
    QMutexLocker lock(&mMutex);
    if (!mCounts || !mSource || !layer.compound || !layer.painter)
        return;
    Talvo::URId id = 0;
    if (!mSource->convertBaseIndexToURId(layer.compound->index, id))
        return;
    // An id past the vector's end draws nothing: id 5 needs at least six counts.
    if (mCounts->size() < std::size_t(id) + 1)
        return;
    const int value = (*mCounts)[id];
    try {
        QPainter& painter = *layer.painter;
        painter.setFont(QFont());
        painter.setPen(Qt::black);
        QRect r = layer.cell.adjusted(4, 4, -4, -4);
        // The number stands left of the grid's icons.
        if (r.intersects(layer.overlay))
            r.setRight(layer.overlay.left() - 1);
        painter.drawText(r, Qt::AlignLeft | Qt::AlignBottom, QString::number(value));
    } catch (...) {
        // A failed number never spoils the rest of the cell.
    }
}

template class HitNumberDrawerBase<CSRMLHitNumberDrawer>;
template class HitNumberDrawerBase<CSRMLCompoundHitNumberDrawer>;
template class HitNumberDrawerBase<CSRMLSubgraphHitNumberDrawer>;

} // namespace Graphics
