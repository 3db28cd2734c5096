/*
 * Paints, over one structure cell of the grid, the atom groups of every highlighted subgraph that
 * the structure hits. The setters and draw() all hold mMutex, so a draw sees keys, colours,
 * highlights, source and matches as one set; the hit matrix picks the subgraphs, and their groups
 * are read from the compound under each subgraph's key.
 */
#include "CSRMLCompoundHighlighter2.h"

#include "KIVMatchedGroups.h"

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
    QMutexLocker lock(&mMutex);
    mKeys = keys;
}

void CSRMLCompoundHighlighter2::setColors(const std::vector<QColor>& colors)
{
    QMutexLocker lock(&mMutex);
    mColors = colors;
}

void CSRMLCompoundHighlighter2::setHighlight(
    const std::set<unsigned int>& structures, const std::set<unsigned int>& subgraphs)
{
    QMutexLocker lock(&mMutex);
    mHighlightedStructures = structures;
    mHighlightedSubgraphs = subgraphs;
}

void CSRMLCompoundHighlighter2::setSource(const Talvo::SharedSource& source)
{
    QMutexLocker lock(&mMutex);
    mSource = source;
}

void CSRMLCompoundHighlighter2::setMatches(const KIVMatches* matches)
{
    QMutexLocker lock(&mMutex);
    mMatches = matches;
}

void CSRMLCompoundHighlighter2::draw(CompoundLayerData& layer)
{
    QMutexLocker lock(&mMutex);
    // Nothing is drawn until source, compound, painter and matches are all set.
    if (!mSource || !layer.compound || !layer.painter || !mMatches)
        return;
    Talvo::URId s = 0;
    // The cell's base index is turned into a record id; a failed conversion or a structure not
    // highlighted draws nothing.
    if (!mSource->convertBaseIndexToURId(layer.compound->index, s) ||
        !mHighlightedStructures.count(s))
        return;
    const Talvo::Compound* compound = KIVMatchedGroups::compoundOf(layer);
    QPainter* painter = layer.painter;

    QColor highlight = QApplication::palette().brush(QPalette::Active, QPalette::Highlight).color();
    highlight.setAlpha(128);
    QBrush brush(QApplication::palette().brush(QPalette::Active, QPalette::Highlight));
    brush.setColor(highlight);
    painter->setBrush(brush);
    painter->setPen(Qt::NoPen);

    const KIVMatches::HitMatrix& hits = mMatches->hits;
    bool first = true;
    for (unsigned k = 0; k < hits.nColumns(); ++k) {
        if (!hits.at(s, k) || !mHighlightedSubgraphs.count(k))
            continue;
        // The cell background is filled once, at the first highlighted hit, and only when colours
        // are given.
        if (first) {
            first = false;
            if (!mColors.empty()) {
                painter->fillRect(layer.cell, background());
                painter->setBrush(Qt::NoBrush);
            }
        }
        const auto key = mKeys.find(k);
        // A null compound or a subgraph without a key still gets the background but no groups.
        if (!compound || key == mKeys.end())
            continue;
        const Talvo::GroupContainer& groups = KIVMatchedGroups::read(*compound, key->second);
        if (groups.empty())
            continue;
        QBrush groupBrush = brush;
        if (!mColors.empty()) {
            // Colours cycle by column: with 3 colours, subgraph 4 takes colour 1, at half opacity.
            QColor color = mColors[k % mColors.size()];
            color.setAlpha(128);
            groupBrush = QBrush(color, Qt::SolidPattern);
        }
        KIVMatchedGroups::paint(layer, groups, groupBrush, true);
    }
}

} // namespace Graphics
