#include "model/MatchModel.h"

#include "model/PatternFilter.h"

#include <Talvo/Storage/NoFilter.h>

namespace {

// Structures hit by some subgraph of the set.
MatchModel::IdSet structuresHitBy(
    const KIVMatches::HitMatrix& hits, const MatchModel::IdSet& subgraphs)
{
    MatchModel::IdSet out;
    for (unsigned r = 0; r < hits.nRows(); ++r)
        for (unsigned s : subgraphs)
            if (hits.at(r, s)) {
                out.insert(r);
                break;
            }
    return out;
}

// Subgraphs that hit some structure of the set.
MatchModel::IdSet subgraphsHitting(
    const KIVMatches::HitMatrix& hits, const MatchModel::IdSet& structures)
{
    MatchModel::IdSet out;
    for (unsigned s = 0; s < hits.nColumns(); ++s)
        for (unsigned c : structures)
            if (hits.at(c, s)) {
                out.insert(s);
                break;
            }
    return out;
}

} // namespace

MatchModel::Side MatchModel::otherSide(Side side)
{
    return side == SubgraphSide ? CompoundSide : SubgraphSide;
}

KIVMatches& MatchModel::record(CSRMLContentView* subgraphView, CompoundContentView* compoundView)
{
    return mMatches[subgraphView][compoundView];
}

const KIVMatches* MatchModel::find(
    CSRMLContentView* subgraphView, CompoundContentView* compoundView) const
{
    if (!subgraphView || !compoundView)
        return nullptr;
    const auto outer = mMatches.find(subgraphView);
    if (outer == mMatches.end())
        return nullptr;
    const auto inner = outer->second.find(compoundView);
    return inner == outer->second.end() ? nullptr : &inner->second;
}

void MatchModel::forget(CSRMLContentView* subgraphView)
{
    mMatches.erase(subgraphView);
}

void MatchModel::forget(CompoundContentView* compoundView)
{
    for (auto& entry : mMatches)
        entry.second.erase(compoundView);
}

void MatchModel::updateHighlight(
    const KIVMatches* current, FilterEntry subgraphEntry, FilterEntry compoundEntry)
{
    IdSet subgraphs;
    IdSet compounds;
    if (current) {
        const KIVMatches::HitMatrix& hits = current->hits;
        const IdSet& selectedSubgraphs = mSelected[SubgraphSide];
        const IdSet& selectedCompounds = mSelected[CompoundSide];
        if (filtersBySelection(compoundEntry)) {
            subgraphs = selectedSubgraphs;
            compounds = structuresHitBy(hits, subgraphs);
        } else if (filtersBySelection(subgraphEntry)) {
            compounds = selectedCompounds;
            subgraphs = subgraphsHitting(hits, compounds);
        } else {
            compounds = selectedCompounds;
            const IdSet more = structuresHitBy(hits, selectedSubgraphs);
            compounds.insert(more.begin(), more.end());
            subgraphs = selectedSubgraphs;
            const IdSet moreSubgraphs = subgraphsHitting(hits, selectedCompounds);
            subgraphs.insert(moreSubgraphs.begin(), moreSubgraphs.end());
        }
    }
    mHighlighted[SubgraphSide] = subgraphs;
    mHighlighted[CompoundSide] = compounds;
}

std::unique_ptr<Talvo::Storage::Filter> MatchModel::filter(
    Side side, FilterEntry entry, const QString& pattern, const KIVMatches* current, void* labelKey)
{
    static const KIVMatches::HitMatrix noHits;
    const KIVMatches::HitMatrix& hits = current ? current->hits : noHits;
    IdSet& other = mSelected[otherSide(side)];
    // An empty selection acts as "No Filter".
    if (filtersBySelection(entry) && !other.empty()) {
        const FilterEntryRow::Policy& policy = filterEntryRow(entry).policy;
        return (side == SubgraphSide ? policy.subgraphs : policy.compounds)(
            other, hits, pattern, labelKey);
    }
    if (pattern.isEmpty())
        return std::make_unique<Talvo::Storage::NoFilter>();
    return std::make_unique<PatternFilter>(pattern, labelKey);
}

bool MatchModel::filtered(Side side, FilterEntry entry, const QString& pattern) const
{
    return (filtersBySelection(entry) && !mSelected[otherSide(side)].empty()) || !pattern.isEmpty();
}

int MatchModel::coverage(Side side, const KIVMatches* current)
{
    if (!current)
        return 0;
    return side == SubgraphSide ? current->matchedSubgraphs : current->matchedStructures;
}
