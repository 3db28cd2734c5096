/*
 * Keeps the match records of subgraph and compound sources, two levels deep by subgraph source and
 * then compound source, and the state of each of the two sides: its current source, the ids
 * selected and highlighted, its filter entry, pattern and keys. Records are made on demand, filled
 * by fillMatches, and pruned when a source handle expires or a view closes. An action such as
 * activate, select, chooseEntry or changePattern rereads the selection from the SELECTED column,
 * recomputes highlights from the current record's hit matrix, rebuilds and applies filters, and
 * then tells the display, when one is set, what to show. A side's selection filter depends on the
 * other side's selection and on the current record, so a change on one side can refilter the
 * other.
 */
#include "model/MatchModel.h"

#include "model/KIVMatchCalculation.h"
#include "model/PatternFilter.h"
#include "model/RowPool.h"
#include "model/SubgraphName.h"

#include <CSRML/Subgraph.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>
#include <Talvo/Storage/Equals.h>
#include <Talvo/Storage/NoFilter.h>

#include <exception>
#include <iterator>
#include <string>
#include <utility>

namespace {

// Records walked between two calls of a walk's idle.
constexpr Talvo::URId IdleStep = 65536;

// A filter that asks another one about every record and runs idle every
// IdleStep records, so that the window repaints while millions of records
// are filtered.
class IdleFilter : public Talvo::Storage::Filter
{
public:
    // Keeps references only: inner and idle must outlive this filter, which updateFilter builds
    // for a single applyFilter call.
    IdleFilter(Talvo::Storage::Filter& inner, const MatchProgress::Idle& idle)
        : mInner(inner), mIdle(idle)
    { }
    // Lends this filter's source to the inner filter for the base class's walk and takes it back
    // afterwards, also when the walk throws, so the inner filter holds no source once exec
    // returns.
    void exec() override
    {
        mInner.setSource(mSource);
        try {
            Filter::exec();
        } catch (...) {
            mInner.setSource({});
            throw;
        }
        mInner.setSource({});
    }
    bool apply(unsigned int id) override
    {
        // The count starts at 1, so idle runs at the 65536th, 131072nd, … question, before that
        // record is answered.
        if (++mAsked % IdleStep == 0)
            mIdle();
        return mInner.apply(id);
    }

private:
    Talvo::Storage::Filter& mInner;
    const MatchProgress::Idle& mIdle;
    Talvo::URId mAsked = 0;
};

// Structures hit by some subgraph of the set.
MatchModel::IdSet structuresHitBy(
    const KIVMatches::HitMatrix& hits, const MatchModel::IdSet& subgraphs)
{
    // Each id of the set is read as a column of the matrix; a row stops at the first selected
    // column it contains, and ids come out in increasing row order.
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
    // The mirror of structuresHitBy: each id of the set is read as a row, and a column stops at
    // the first selected row that contains it.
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

// Only the compound side's entry is changed; the subgraph side keeps the default entry of its
// SideState.
MatchModel::MatchModel()
{
    mSides[CompoundSide].entry = FilterEntry::ContainingAll;
}

MatchModel::Side MatchModel::otherSide(Side side)
{
    return side == SubgraphSide ? CompoundSide : SubgraphSide;
}

// Prunes expired records before the lookup; the indexing adds an empty KIVMatches when the pair is
// new, which the caller is expected to fill.
KIVMatches& MatchModel::record(
    const Talvo::SharedSource& subgraphs, const Talvo::SharedSource& compounds)
{
    dropExpired();
    return mMatches[subgraphs][compounds];
}

// Neither creates nor prunes, so it runs on a const model; a null handle or an unknown pair gives
// null.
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

// A subgraph source takes its whole inner map with it; a compound source is erased from every
// inner map, and dropExpired then removes inner maps left empty.
void MatchModel::forget(Side side, const Talvo::SharedSource& source)
{
    if (side == SubgraphSide)
        mMatches.erase(source);
    else
        for (auto& entry : mMatches)
            entry.second.erase(source);
    dropExpired();
}

// Erases pairs whose compound handle expired, then the outer entry when its own handle expired or
// no pair is left; each erase returns the next iterator, so both walks go on across removals.
void MatchModel::dropExpired()
{
    for (auto outer = mMatches.begin(); outer != mMatches.end();) {
        auto& inner = outer->second;
        for (auto it = inner.begin(); it != inner.end();)
            it = it->first.expired() ? inner.erase(it) : std::next(it);
        outer = outer->first.expired() || inner.empty() ? mMatches.erase(outer) : std::next(outer);
    }
}

// A null or empty source leaves the model untouched and makes no record; otherwise the pair's
// record is made or reused and filled by fillMatches.
void MatchModel::calculate(const Talvo::SharedSource& subgraphs,
    const Talvo::SharedSource& compounds, const QString& baseLabel, LabelKey labelKey,
    const MatchProgress::Opener& openProgress, unsigned threads)
{
    if (!subgraphs || !compounds || subgraphs->empty() || compounds->empty())
        return;
    fillMatches(record(subgraphs, compounds), *subgraphs, *compounds, baseLabel, labelKey,
        openProgress, threads);
}

// An exception in one record's work comes out here, after the labels of the records before it.
void MatchModel::nameCompounds(const Talvo::SharedSource& compounds, LabelKey labelKey,
    const MatchProgress::Opener& openProgress, unsigned threads)
{
    fillCompoundNames(compounds, labelKey, openProgress, threads);
}

// One worker sets each subgraph record's LABEL to its subgraphName, so no two writes to the source
// run at once, while the calling thread waits with idle passed to the pool.
void MatchModel::writeSubgraphLabels(Talvo::Source& subgraphs, const MatchProgress::Idle& idle)
{
    void* const key = LabelKey::column().dataKey();
    std::exception_ptr failure;
    RowPool pool(
        subgraphs.maxURId() + 1, 1,
        [&](std::size_t k) {
            // After the first failure the remaining records are skipped but still passed, so the
            // walk ends, and the failure is rethrown on the calling thread after join.
            if (failure)
                return;
            const auto id = Talvo::URId(k);
            try {
                const Talvo::Source::Ref ref = subgraphs.getRefByURId(id);
                // A record that is no CSRML::Subgraph is named from an empty nick and its id.
                const boost::shared_ptr<CSRML::Subgraph> subgraph = ref.as<CSRML::Subgraph>();
                subgraphs.setDataByURId(id, key,
                    NexaBase::ScalarAny<std::string>(
                        subgraphName(subgraph ? subgraph->getNick() : std::string(), id)));
            } catch (...) {
                failure = std::current_exception();
            }
        },
        0, idle);
    // waitBeyond returns how far the worker has got; looping until it passes maxURId waits for
    // every record before join.
    for (Talvo::URId id = 0; id <= subgraphs.maxURId();)
        id = pool.waitBeyond(id);
    pool.join();
    if (failure)
        std::rethrow_exception(failure);
}

// Without a source the side gets a null selected key and the "no label" key; present follows the
// handle.
void MatchModel::setCurrent(Side side, const Talvo::SharedSource& source)
{
    SideState& state = mSides[side];
    state.source = source;
    state.present = source != nullptr;
    state.selectedKey = source ? Talvo::Source::getDataKey("SELECTED") : nullptr;
    state.labelKey = source ? LabelKey::column() : LabelKey();
}

// Keeps the handle but hides it from currentSource, matchKey and current() until setCurrent runs
// again.
void MatchModel::dropCurrent(Side side)
{
    mSides[side].present = false;
}

// Gives the source only while the side is present and the handle still owns an object (use_count
// above 0); otherwise a null handle.
Talvo::SharedSource MatchModel::currentSource(Side side) const
{
    const SideState& state = mSides[side];
    return state.present && state.source && state.source.use_count() > 0 ? state.source
                                                                         : Talvo::SharedSource();
}

// Unlike currentSource, does not check use_count: the handle is only used to find the pair's
// record.
Talvo::SharedSource MatchModel::matchKey(Side side) const
{
    return mSides[side].present ? mSides[side].source : Talvo::SharedSource();
}

const KIVMatches* MatchModel::current() const
{
    return find(matchKey(SubgraphSide), matchKey(CompoundSide));
}

bool MatchModel::filtersBySelection(Side side) const
{
    return ::filtersBySelection(mSides[side].entry);
}

// Order matters: the record is bound before the selection is read, the highlight needs both sides'
// selections, and both filters are rebuilt because a selection filter on either side reads the
// other side's selection and the current record.
void MatchModel::activate(Side side, const Talvo::SharedSource& source)
{
    setCurrent(side, source);
    updateContext();
    updateSelection(side);
    if (mDisplay)
        mDisplay->followSource(side);
    updateHighlight();
    updateFilter(side);
    updateFilter(otherSide(side));
    updateStatus();
}

void MatchModel::close(Side side, const Talvo::SharedSource& source, bool wasCurrent)
{
    // Until the tab activates its next view no component may read the
    // record that goes now.
    if (wasCurrent) {
        dropCurrent(side);
        updateContext();
    }
    // Runs also when the closing view was not current, so its records go in every case.
    forget(side, source);
}

// Does nothing without a current source on the side; otherwise the progress goes through 0, 1, 2
// and 3 at the four steps.
void MatchModel::select(
    Side side, Selection selection, MatchProgress* progress, const MatchProgress::Idle& idle)
{
    if (!currentSource(side))
        return;
    int step = 0;
    const auto stepDone = [&step, progress] {
        if (progress)
            progress->setValue(step++);
    };
    stepDone();
    changeSelection(side, selection);
    updateSelection(side, idle);
    stepDone();
    updateHighlight();
    stepDone();
    // The grid redrew its own selection.
    if (selection != SelectedInGrid && mDisplay)
        mDisplay->redraw(side);
    // The other side is refiltered when its filter reads this side's selection; when neither side
    // filters by selection it is only redrawn for the new highlights, and when only this side
    // does, it is left as it is.
    const Side other = otherSide(side);
    if (filtersBySelection(other))
        updateFilter(other);
    else if (!filtersBySelection(side) && mDisplay)
        mDisplay->redraw(other);
    stepDone();
    updateStatus();
}

// Needs a current source on the side, which select checks before calling; selected is the id set
// from the last updateSelection, read before the change.
void MatchModel::changeSelection(Side side, Selection selection)
{
    const Talvo::SharedSource source = currentSource(side);
    void* const key = mSides[side].selectedKey;
    const IdSet& selectedIds = mSides[side].selected;
    switch (selection) {
    case SelectAll:
    case SelectNone:
        source->setData(key, NexaBase::ScalarAny<bool>(selection == SelectAll));
        break;
    case SelectInvert:
        // With every record shown and all or none selected, the flip is one
        // value for the whole column, however many records it holds.
        if (source->size() == source->base_size() &&
            (selectedIds.empty() || selectedIds.size() == source->base_size())) {
            // With 10 records all shown and none selected, this single call sets true for all 10.
            source->setData(key, NexaBase::ScalarAny<bool>(selectedIds.empty()));
            break;
        }
        // Flips the records shown; records outside the filtered view keep
        // theirs. A record the grid never touched counts as unselected.
        for (unsigned position = 0; position < source->size(); ++position) {
            const bool selected =
                source->hasData(position, key) && source->getData(position, key).toBool();
            source->setData(position, key, NexaBase::ScalarAny<bool>(!selected));
        }
        break;
    // The grid has already written the values; select only rereads them into the id set.
    case SelectedInGrid:
        break;
    }
}

// The progress goes 0, then 1 and 2 through refilter.
void MatchModel::chooseEntry(
    Side side, FilterEntry entry, MatchProgress* progress, const MatchProgress::Idle& idle)
{
    if (progress)
        progress->setValue(0);
    setEntry(side, entry);
    // A selection filter was chosen: the other side stops filtering by
    // selection.
    const Side other = otherSide(side);
    // Afterwards at most one side filters by selection; the highlight is rebuilt for the new pair
    // of entries before the other side refilters without a selection filter.
    if (::filtersBySelection(entry) && filtersBySelection(other)) {
        setEntry(other, FilterEntry::NoFilter);
        if (mDisplay)
            mDisplay->showEntry(other);
        updateHighlight();
        updateFilter(other, idle);
    }
    refilter(side, progress, idle);
}

void MatchModel::changePattern(
    Side side, const QString& pattern, MatchProgress* progress, const MatchProgress::Idle& idle)
{
    if (progress)
        progress->setValue(0);
    setPattern(side, pattern);
    refilter(side, progress, idle);
}

// Progress 1 before the filter is applied, 2 after it.
void MatchModel::refilter(Side side, MatchProgress* progress, const MatchProgress::Idle& idle)
{
    if (progress)
        progress->setValue(1);
    updateFilter(side, idle);
    if (progress)
        progress->setValue(2);
    updateStatus();
}

void MatchModel::updateContext()
{
    if (mDisplay)
        mDisplay->bindRecord();
}

// Empties the side's id set and gives its memory back even when no source is current, so a stale
// selection is never kept.
void MatchModel::updateSelection(Side side, const MatchProgress::Idle& idle)
{
    IdSet& selected = mSides[side].selected;
    selected.clear();
    selected.shrinkToFit();
    const Talvo::SharedSource source = currentSource(side);
    if (!source)
        return;
    // Record by record into the array of ids, which takes four bytes an id
    // where a set of the source's would take a node each: a selection of
    // millions of records stays within some megabytes.
    void* const key = mSides[side].selectedKey;
    const Talvo::Storage::Equals isSelected(key, NexaBase::ScalarAny<bool>(true));
    const Talvo::URId last = source->maxURId();
    // Both bounds hold: ids are read up to maxURId but never at or beyond base_size, whichever
    // ends first, and records outside the filtered view are read too.
    for (Talvo::URId id = 0; id <= last && id < source->base_size(); ++id) {
        const NexaBase::Any* value =
            source->hasDataByURId(id, key) ? &source->getDataByURId(id, key) : nullptr;
        if (isSelected.test(value))
            selected.insert(id);
        // idle runs after ids 65535, 131071, …, that is once every IdleStep ids.
        if (idle && id % IdleStep == IdleStep - 1)
            idle();
    }
}

// With a selection filter on the compound side, the highlight is the selected subgraphs and the
// structures they hit; on the subgraph side the mirror; with neither, each side's selection plus
// what the other side's selection hits. For example, with subgraph 2 selected and hits (5, 2)
// equal to 1, structure 5 is highlighted. Without a current record both sets end empty.
void MatchModel::updateHighlight()
{
    IdSet subgraphs;
    IdSet compounds;
    if (const KIVMatches* record = current()) {
        const KIVMatches::HitMatrix& hits = record->hits;
        const IdSet& selectedSubgraphs = mSides[SubgraphSide].selected;
        const IdSet& selectedCompounds = mSides[CompoundSide].selected;
        if (filtersBySelection(CompoundSide)) {
            subgraphs = selectedSubgraphs;
            compounds = structuresHitBy(hits, subgraphs);
        } else if (filtersBySelection(SubgraphSide)) {
            compounds = selectedCompounds;
            subgraphs = subgraphsHitting(hits, compounds);
        } else {
            compounds = selectedCompounds;
            compounds.merge(structuresHitBy(hits, selectedSubgraphs));
            subgraphs = selectedSubgraphs;
            subgraphs.merge(subgraphsHitting(hits, selectedCompounds));
        }
    }
    mSides[SubgraphSide].highlighted = std::move(subgraphs);
    mSides[CompoundSide].highlighted = std::move(compounds);
    if (mDisplay)
        mDisplay->showHighlight();
}

void MatchModel::updateFilter(Side side, const MatchProgress::Idle& idle)
{
    const Talvo::SharedSource source = currentSource(side);
    if (!source)
        return;
    const std::unique_ptr<Talvo::Storage::Filter> chosen = filter(side);
    // Wraps the chosen filter in IdleFilter only when idle is given and it really filters; a
    // NoFilter is applied as it is.
    if (idle && !dynamic_cast<Talvo::Storage::NoFilter*>(chosen.get())) {
        IdleFilter paced(*chosen, idle);
        source->applyFilter(paced);
    } else {
        source->applyFilter(*chosen);
    }
    if (mDisplay)
        mDisplay->showFilter(side);
}

void MatchModel::updateStatus()
{
    if (mDisplay)
        mDisplay->showStatus();
}

std::unique_ptr<Talvo::Storage::Filter> MatchModel::filter(Side side)
{
    // Without a current record the selection policies get this empty matrix, so they are still
    // called and see no hits.
    static const KIVMatches::HitMatrix noHits;
    const KIVMatches* record = current();
    const KIVMatches::HitMatrix& hits = record ? record->hits : noHits;
    const SideState& state = mSides[side];
    IdSet& other = mSides[otherSide(side)].selected;
    // An empty selection acts as "No Filter".
    if (::filtersBySelection(state.entry) && !other.empty()) {
        const FilterEntryRow::Policy& policy = filterEntryRow(state.entry).policy;
        return (side == SubgraphSide ? policy.subgraphs : policy.compounds)(
            other, hits, state.pattern, state.labelKey);
    }
    if (state.pattern.isEmpty())
        return std::make_unique<Talvo::Storage::NoFilter>();
    return std::make_unique<PatternFilter>(state.pattern, state.labelKey);
}

// True in the same cases in which filter() builds a selection policy or a PatternFilter rather
// than a NoFilter.
bool MatchModel::filtered(Side side) const
{
    return (filtersBySelection(side) && !mSides[otherSide(side)].selected.empty()) ||
        !mSides[side].pattern.isEmpty();
}

MatchModel::Status MatchModel::status(Side side) const
{
    Status status;
    const Talvo::SharedSource source = currentSource(side);
    if (!source)
        return status;
    status.present = true;
    status.loaded = int(source->base_size());
    status.selected = int(mSides[side].selected.size());
    status.shown = int(source->size());
    // matched is -1 when the side is not filtered; coverage is -1 without a current source on the
    // other side and 0 without a pair record.
    status.matched = filtered(side) ? status.shown : -1;
    status.coverage = currentSource(otherSide(side)) ? coverage(side, current()) : -1;
    return status;
}

// The counts that fillMatches summed: subgraphs or structures with at least one hit.
int MatchModel::coverage(Side side, const KIVMatches* current)
{
    if (!current)
        return 0;
    return side == SubgraphSide ? current->matchedSubgraphs : current->matchedStructures;
}
