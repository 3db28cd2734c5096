/*
 * Keeps the highlight state that drawing reads, and a per-structure cache of hits, under one lock.
 * Each setter takes the lock, replaces its piece of state and clears the cache, so a kept hit list
 * never outlives the keys, sets, source or record it was found from. hits() fills the cache one
 * structure at a time. It walks the highlighted subgraph ids through the bound hit matrix and
 * keeps each distinct (class, colour) pair once. The whole cache is dropped once it holds
 * KeptStructures structures.
 */
#include "components/KIVHighlightedHits.h"

#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>
#include <Talvo/Source.h>

#include <QMutexLocker>

#include <algorithm>

namespace {

// Structures whose hits are kept at most: a few screens of cells.
constexpr std::size_t KeptStructures = 1024;

} // namespace

void KIVHighlightedHits::setKeys(const Keys& keys)
{
    // The shared keys are built before the lock is taken, so copying the map does not hold up a
    // component that is drawing.
    auto fixed = std::make_shared<SubgraphGroupKeys>(keys);
    QMutexLocker lock(&mMutex);
    mKeys = std::move(fixed);
    forget();
}

void KIVHighlightedHits::setGroupKeys(const std::shared_ptr<SubgraphGroupKeys>& keys)
{
    QMutexLocker lock(&mMutex);
    mKeys = keys;
    forget();
}

void KIVHighlightedHits::setHighlight(const RecordIdSet& structures, const RecordIdSet& subgraphs)
{
    QMutexLocker lock(&mMutex);
    mHighlightedStructures = structures;
    mHighlightedSubgraphs = subgraphs;
    forget();
}

void KIVHighlightedHits::setSource(const Talvo::SharedSource& source)
{
    QMutexLocker lock(&mMutex);
    mSource = source;
    forget();
}

void KIVHighlightedHits::setMatches(const KIVMatches* matches)
{
    QMutexLocker lock(&mMutex);
    mMatches = matches;
    forget();
}

bool KIVHighlightedHits::highlightedStructure(
    const Graphics::CompoundLayerData& layer, Talvo::URId& s) const
{
    // The checks short-circuit, so with no source or no record bound the result is false and s is
    // left as it was.
    return mSource && mMatches && mSource->convertBaseIndexToURId(layer.compound->index, s) &&
        mHighlightedStructures.count(s);
}

const std::vector<KIVHighlightedHits::Hit>& KIVHighlightedHits::hits(
    Talvo::URId s, const std::vector<unsigned>& colourOf)
{
    // A kept list is returned by reference and stays valid until forget() clears the cache.
    const auto kept = mFound.find(s);
    if (kept != mFound.end())
        return kept->second;
    // The whole cache is dropped rather than one entry. Any list returned earlier is destroyed
    // here, so a caller must finish with each list before asking for another.
    if (mFound.size() >= KeptStructures)
        forget();
    std::vector<Hit>& found = mFound[s];
    // Each class's colours seen so far; a run of subgraphs of one class
    // (a file of alike subgraphs) looks up its class once.
    const std::size_t colours = std::max<std::size_t>(
        1, colourOf.empty() ? 1 : *std::max_element(colourOf.begin(), colourOf.end()) + 1);
    // Each class gets one flag per colour index. For example, colourOf {3, 0, 7} gives 8 flags per
    // class.
    std::unordered_map<unsigned, std::vector<bool>> seen;
    // lastSeen starts null, so the first hit always looks up its class even though lastClass
    // starts at NoClass.
    unsigned lastClass = SubgraphGroupKeys::NoClass;
    std::vector<bool>* lastSeen = nullptr;
    // The highlighted subgraphs are walked, not every column: they are in
    // ascending order, as the drawing's order asks.
    const KIVMatches::HitMatrix& matrix = mMatches->hits;
    for (const unsigned k : mHighlightedSubgraphs) {
        // The ids ascend, so once one id lies past the matrix's columns, all later ids do too.
        if (k >= matrix.nColumns())
            break;
        if (!matrix.at(s, k))
            continue;
        const unsigned groupClass = mKeys ? mKeys->classOf(k) : SubgraphGroupKeys::NoClass;
        // For example, a table of 1000 colours gives subgraph 1234 the colour colourOf[234].
        const unsigned colour = colourOf.empty() ? 0 : colourOf[k % colourOf.size()];
        if (!lastSeen || groupClass != lastClass) {
            lastClass = groupClass;
            lastSeen = &seen[groupClass];
            if (lastSeen->empty())
                lastSeen->resize(colours, false);
        }
        // A pair already seen is skipped, so each pair keeps the position of its first subgraph.
        if ((*lastSeen)[colour])
            continue;
        (*lastSeen)[colour] = true;
        found.push_back(Hit{groupClass, colour});
    }
    return found;
}

const Talvo::PropertyKey* KIVHighlightedHits::key(unsigned groupClass)
{
    return mKeys ? mKeys->key(groupClass) : nullptr;
}
