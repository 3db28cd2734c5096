#pragma once

#include "model/KIVMatches.h"
#include "model/RecordIdSet.h"
#include "model/SubgraphGroupKeys.h"

#include <Talvo/PropertyKey.h>
#include <Talvo/SharedSource.h>
#include <Talvo/URId.h>

#include <QMutex>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Graphics {
class CompoundLayerData;
}

// What the structure highlighter and the hydrogen rule draw from: the
// keys of the subgraphs' matched groups, the highlighted structures and
// subgraphs, the structure source and the current pair's record, with the
// lock that guards them. The setters take the lock; a component holds it
// through mutex() for the whole of its drawing and reads the hits from
// there.
//
// A structure may be hit by millions of highlighted subgraphs (select all
// at the subgraph bound), while its drawing shows each class of matched
// groups (SubgraphGroupKeys) once per colour: the classes and colours of a
// structure's highlighted hits are found once, in the order of their first
// subgraph, and kept until the sets, the keys, the source or the record
// change.
class KIVHighlightedHits
{
public:
    using Keys = std::map<unsigned int, Talvo::PropertyKey>;

    // Keys given for good, one per subgraph (subgraphs of one key share
    // their groups).
    void setKeys(const Keys& keys);
    // The keys of the current subgraph file (null: none).
    void setGroupKeys(const std::shared_ptr<SubgraphGroupKeys>& keys);
    void setHighlight(const RecordIdSet& structures, const RecordIdSet& subgraphs);
    void setSource(const Talvo::SharedSource& source);
    // The current pair's record; not owned, null unbinds.
    void setMatches(const KIVMatches* matches);

    QMutex& mutex() { return mMutex; }

    // With the lock held and a compound primitive in the layer: true, with
    // its record id in s, when a source and a record are bound and that
    // structure is highlighted.
    bool highlightedStructure(const Graphics::CompoundLayerData& layer, Talvo::URId& s) const;

    // One class of matched groups in one colour among a structure's
    // highlighted hits.
    struct Hit
    {
        unsigned groupClass; // SubgraphGroupKeys::NoClass: no groups to draw
        unsigned colour; // an index into the colours it was told
    };
    // With the lock held: the classes and colours of the highlighted
    // subgraphs that structure s hits, each pair once, in the order of its
    // first subgraph (by id); empty when s has no highlighted hit. A
    // subgraph's colour is colourOf[id % size] (0 when colourOf is empty);
    // a component passes the same table every time.
    const std::vector<Hit>& hits(Talvo::URId s, const std::vector<unsigned>& colourOf);
    // With the lock held: the key of a class's groups (null: none).
    const Talvo::PropertyKey* key(unsigned groupClass);
    // With the lock held: the hits found so far are found again when next
    // asked for (the component's colours changed).
    void forget() { mFound.clear(); }

private:
    QMutex mMutex;
    std::shared_ptr<SubgraphGroupKeys> mKeys;
    RecordIdSet mHighlightedStructures;
    RecordIdSet mHighlightedSubgraphs;
    Talvo::SharedSource mSource;
    const KIVMatches* mMatches = nullptr;
    // The hits found per structure, since the last change.
    std::unordered_map<Talvo::URId, std::vector<Hit>> mFound;
};
