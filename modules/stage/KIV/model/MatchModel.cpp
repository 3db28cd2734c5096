#include "model/MatchModel.h"

#include "model/KIVMatchCalculation.h"
#include "model/PatternFilter.h"
#include "model/RowPool.h"
#include "model/SubgraphName.h"

#include <CSRML/Subgraph.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>
#include <Talvo/Storage/NoFilter.h>

#include <exception>
#include <iterator>
#include <string>
#include <utility>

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

KIVMatches& MatchModel::record(
    const Talvo::SharedSource& subgraphs, const Talvo::SharedSource& compounds)
{
    dropExpired();
    return mMatches[subgraphs][compounds];
}

const KIVMatches* MatchModel::find(
    const Talvo::SharedSource& subgraphs, const Talvo::SharedSource& compounds) const
{
    if (!subgraphs || !compounds)
        return nullptr;
    const auto outer = mMatches.find(subgraphs);
    if (outer == mMatches.end())
        return nullptr;
    const auto inner = outer->second.find(compounds);
    return inner == outer->second.end() ? nullptr : &inner->second;
}

void MatchModel::forget(Side side, const Talvo::SharedSource& source)
{
    if (side == SubgraphSide)
        mMatches.erase(source);
    else
        for (auto& entry : mMatches)
            entry.second.erase(source);
    dropExpired();
}

void MatchModel::dropExpired()
{
    for (auto outer = mMatches.begin(); outer != mMatches.end();) {
        auto& inner = outer->second;
        for (auto it = inner.begin(); it != inner.end();)
            it = it->first.expired() ? inner.erase(it) : std::next(it);
        outer = outer->first.expired() || inner.empty() ? mMatches.erase(outer) : std::next(outer);
    }
}

void MatchModel::calculate(const Talvo::SharedSource& subgraphs,
    const Talvo::SharedSource& compounds, const QString& baseLabel, LabelKey labelKey,
    const MatchProgress::Opener& openProgress, unsigned threads)
{
    if (!subgraphs || !compounds || subgraphs->empty() || compounds->empty())
        return;
    fillMatches(record(subgraphs, compounds), *subgraphs, *compounds, baseLabel, labelKey,
        openProgress, threads);
}

void MatchModel::nameCompounds(const Talvo::SharedSource& compounds, LabelKey labelKey,
    const MatchProgress::Opener& openProgress, unsigned threads)
{
    fillCompoundNames(compounds, labelKey, openProgress, threads);
}

void MatchModel::writeSubgraphLabels(Talvo::Source& subgraphs, const MatchProgress::Idle& idle)
{
    void* const key = LabelKey::column().dataKey();
    std::exception_ptr failure;
    RowPool pool(
        subgraphs.maxURId() + 1, 1,
        [&](std::size_t k) {
            if (failure)
                return;
            const auto id = Talvo::URId(k);
            try {
                const Talvo::Source::Ref ref = subgraphs.getRefByURId(id);
                const boost::shared_ptr<CSRML::Subgraph> subgraph = ref.as<CSRML::Subgraph>();
                subgraphs.setDataByURId(id, key,
                    NexaBase::ScalarAny<std::string>(
                        subgraphName(subgraph ? subgraph->getNick() : std::string(), id)));
            } catch (...) {
                failure = std::current_exception();
            }
        },
        0, idle);
    for (Talvo::URId id = 0; id <= subgraphs.maxURId();)
        id = pool.waitBeyond(id);
    pool.join();
    if (failure)
        std::rethrow_exception(failure);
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
            compounds.merge(structuresHitBy(hits, selectedSubgraphs));
            subgraphs = selectedSubgraphs;
            subgraphs.merge(subgraphsHitting(hits, selectedCompounds));
        }
    }
    mHighlighted[SubgraphSide] = std::move(subgraphs);
    mHighlighted[CompoundSide] = std::move(compounds);
}

std::unique_ptr<Talvo::Storage::Filter> MatchModel::filter(Side side, FilterEntry entry,
    const QString& pattern, const KIVMatches* current, LabelKey labelKey)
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
