#pragma once

#include "model/KIVMatches.h"

#include <Talvo/PropertyKey.h>
#include <Talvo/SharedSource.h>
#include <Talvo/URId.h>

#include <QMutex>

#include <map>
#include <set>

namespace Graphics {
class CompoundLayerData;
}

// What the structure highlighter and the hydrogen rule draw from: the
// matched-group key of each subgraph, the highlighted structures and
// subgraphs, the structure source and the current pair's record, with the
// lock that guards them. The setters take the lock; a component holds it
// through mutex() for the whole of its drawing and walks the hits from
// there.
class KIVHighlightedHits
{
public:
    using Keys = std::map<unsigned int, Talvo::PropertyKey>;

    void setKeys(const Keys& keys);
    void setHighlight(
        const std::set<unsigned int>& structures, const std::set<unsigned int>& subgraphs);
    void setSource(const Talvo::SharedSource& source);
    // The current pair's record; not owned, null unbinds.
    void setMatches(const KIVMatches* matches);

    QMutex& mutex() { return mMutex; }

    // With the lock held and a compound primitive in the layer: true, with
    // its record id in s, when a source and a record are bound and that
    // structure is highlighted.
    bool highlightedStructure(const Graphics::CompoundLayerData& layer, Talvo::URId& s) const;

    // With the lock held: visit(k, key) for each subgraph column k, in
    // ascending order, that structure s hits and that is highlighted; key
    // is k's matched-group key, null when there is none.
    template<class Visit>
    void forEachHighlightedHit(Talvo::URId s, Visit visit) const
    {
        // The highlighted subgraphs are walked, not every column: a file
        // of millions of subgraphs highlights a few of them.
        const KIVMatches::HitMatrix& hits = mMatches->hits;
        for (unsigned k : mHighlightedSubgraphs) {
            if (k >= hits.nColumns())
                break;
            if (!hits.at(s, k))
                continue;
            const auto key = mKeys.find(k);
            visit(k, key == mKeys.end() ? nullptr : &key->second);
        }
    }

private:
    QMutex mMutex;
    Keys mKeys;
    std::set<unsigned int> mHighlightedStructures;
    std::set<unsigned int> mHighlightedSubgraphs;
    Talvo::SharedSource mSource;
    const KIVMatches* mMatches = nullptr;
};
