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

#include <map>

namespace Graphics {

void CSRMLCompoundHighlighter2::setKeys(const Keys& keys)
{
    mHits.setKeys(keys);
}

void CSRMLCompoundHighlighter2::setGroupKeys(const std::shared_ptr<SubgraphGroupKeys>& keys)
{
    mHits.setGroupKeys(keys);
}

void CSRMLCompoundHighlighter2::setColors(const std::vector<QColor>& colors)
{
    std::vector<unsigned> colourOf;
    std::map<QRgb, unsigned> firstOfDisc;
    for (const QColor& colour : colors)
        colourOf.push_back(
            firstOfDisc.emplace(KIVColorTable::disc(colour).rgba(), unsigned(colourOf.size()))
                .first->second);
    QMutexLocker lock(&mHits.mutex());
    mColors = colors;
    mColourOf = std::move(colourOf);
    // The hits found so far were told the old colours.
    mHits.forget();
}

void CSRMLCompoundHighlighter2::setHighlight(
    const RecordIdSet& structures, const RecordIdSet& subgraphs)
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
    // 128 over the background, opaque, so that none tints another. Hits of
    // one class in one colour paint the same: each such pair is painted
    // once.
    const std::vector<KIVHighlightedHits::Hit>& hits = mHits.hits(s, mColourOf);
    if (hits.empty())
        return;
    if (!mColors.empty()) {
        painter->fillRect(layer.cell, background());
        painter->setBrush(Qt::NoBrush);
    }
    std::vector<KIVMatchedGroups::Highlight> highlights;
    for (const KIVHighlightedHits::Hit& hit : hits) {
        const Talvo::PropertyKey* key = compound ? mHits.key(hit.groupClass) : nullptr;
        if (!key)
            continue;
        const Talvo::GroupContainer& groups = KIVMatchedGroups::read(*compound, *key);
        if (groups.empty())
            continue;
        QBrush groupBrush = brush;
        if (!mColors.empty())
            groupBrush = QBrush(KIVColorTable::disc(mColors[hit.colour]), Qt::SolidPattern);
        highlights.push_back(KIVMatchedGroups::Highlight{groups, groupBrush});
    }
    if (!highlights.empty())
        KIVMatchedGroups::paintAll(layer, highlights);
}

} // namespace Graphics
