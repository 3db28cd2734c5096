#include "components/KIVHighlightedHits.h"

#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>
#include <Talvo/Source.h>

#include <QMutexLocker>

void KIVHighlightedHits::setKeys(const Keys& keys)
{
    QMutexLocker lock(&mMutex);
    mKeys = keys;
}

void KIVHighlightedHits::setHighlight(
    const std::set<unsigned int>& structures, const std::set<unsigned int>& subgraphs)
{
    QMutexLocker lock(&mMutex);
    mHighlightedStructures = structures;
    mHighlightedSubgraphs = subgraphs;
}

void KIVHighlightedHits::setSource(const Talvo::SharedSource& source)
{
    QMutexLocker lock(&mMutex);
    mSource = source;
}

void KIVHighlightedHits::setMatches(const KIVMatches* matches)
{
    QMutexLocker lock(&mMutex);
    mMatches = matches;
}

bool KIVHighlightedHits::highlightedStructure(
    const Graphics::CompoundLayerData& layer, Talvo::URId& s) const
{
    return mSource && mMatches && mSource->convertBaseIndexToURId(layer.compound->index, s) &&
        mHighlightedStructures.count(s);
}
