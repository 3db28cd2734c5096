#include "components/CSRMLCompoundHighlighter2.h"

#include "components/KIVColorTable.h"
#include "components/KIVMatchedGroups.h"

#include <Graphics/CompoundPrimitive.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QMutexLocker>
#include <QPainter>
#include <QPalette>

namespace Graphics {

void CSRMLCompoundHighlighter2::setKeys(const Keys& keys)
{
    mHits.setKeys(keys);
}

void CSRMLCompoundHighlighter2::setColors(const std::vector<QColor>& colors)
{
    QMutexLocker lock(&mHits.mutex());
    mColors = colors;
}

void CSRMLCompoundHighlighter2::setHighlight(
    const std::set<unsigned int>& structures, const std::set<unsigned int>& subgraphs)
{
    mHits.setHighlight(structures, subgraphs);
}

void CSRMLCompoundHighlighter2::setSource(const Talvo::SharedSource& source)
{
    mHits.setSource(source);
}

void CSRMLCompoundHighlighter2::setMatches(const KIVMatches* matches)
{
    mHits.setMatches(matches);
}

void CSRMLCompoundHighlighter2::draw(CompoundLayerData& layer)
{
    QMutexLocker lock(&mHits.mutex());
    Talvo::URId s = 0;
    if (!layer.compound || !layer.painter || !mHits.highlightedStructure(layer, s))
        return;
    const Talvo::Compound* compound = KIVMatchedGroups::compoundOf(layer);
    QPainter* painter = layer.painter;

    QColor highlight = QApplication::palette().brush(QPalette::Active, QPalette::Highlight).color();
    highlight.setAlpha(128);
    QBrush brush(QApplication::palette().brush(QPalette::Active, QPalette::Highlight));
    brush.setColor(highlight);
    painter->setBrush(brush);
    painter->setPen(Qt::NoPen);

    // Every highlighted hit's groups first, so that where they meet each
    // shows its colour. With colours, each is painted as it looks at alpha
    // 128 over the background, opaque, so that none tints another.
    std::vector<KIVMatchedGroups::Highlight> highlights;
    bool first = true;
    mHits.forEachHighlightedHit(s, [&](unsigned k, const Talvo::PropertyKey* key) {
        if (first) {
            first = false;
            if (!mColors.empty()) {
                painter->fillRect(layer.cell, background());
                painter->setBrush(Qt::NoBrush);
            }
        }
        if (!compound || !key)
            return;
        const Talvo::GroupContainer& groups = KIVMatchedGroups::read(*compound, *key);
        if (groups.empty())
            return;
        QBrush groupBrush = brush;
        if (!mColors.empty())
            groupBrush = QBrush(KIVColorTable::disc(mColors[k % mColors.size()]), Qt::SolidPattern);
        highlights.push_back(KIVMatchedGroups::Highlight{groups, groupBrush});
    });
    if (!highlights.empty())
        KIVMatchedGroups::paintAll(layer, highlights);
}

} // namespace Graphics
