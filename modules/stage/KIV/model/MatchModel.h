#pragma once

#include "model/FilterEntry.h"
#include "model/KIVMatches.h"
#include "model/LabelKey.h"
#include "model/MatchProgress.h"
#include "model/RecordIdSet.h"

#include <Talvo/SharedSource.h>
#include <Talvo/Storage/Filter.h>

#include <QString>

#include <boost/smart_ptr/owner_less.hpp>
#include <boost/weak_ptr.hpp>

#include <map>
#include <memory>

namespace Talvo {
class Source;
}

// The match session, what the match page knows apart from its widgets: the
// match records of every pair of a subgraph source and a structure source,
// and for each side its current source (one side of the current pair), its
// filter entry and name pattern, its "SELECTED" and "LABEL" keys, and the
// selected and the highlighted record ids. It runs the calculations that
// fill the records and the sources' label columns, answers which records a
// side shows under the other side's selection, which records are
// highlighted and what a side's status counts, and orders the steps by
// which a change on one side (its current source, its selection, its entry
// or its pattern) reaches both sides: the steps that touch what the user
// sees go to the Display in that order. Every id is a record id of a
// source, never a position in a filtered view.
//
// The sources are keys of the records: each view of the page shows a
// source of its own. A record is keyed by its sources' ownership, not by
// their addresses, so that a source made where a freed one stood never
// finds the freed one's record; a record whose source is gone is dropped
// when the next record is made or a source is forgotten. Long loops tell
// their progress through MatchProgress only. GUI thread only.
class MatchModel
{
public:
    // The subgraph side (the columns of a record's hits) and the structure
    // side (its rows).
    enum Side { SubgraphSide, CompoundSide };

    // How a selection changes the side's "SELECTED" column: all records,
    // none, the shown ones flipped, or not at all (the grid changed it).
    enum Selection { SelectAll, SelectNone, SelectInvert, SelectedInGrid };

    using IdSet = RecordIdSet;
    // A source as the key of its records: the source's ownership, which no
    // later source shares, compared by owner.
    using SourceKey = boost::weak_ptr<Talvo::Source>;
    using SourceOrder = boost::owner_less<SourceKey>;
    using MatchMap = std::map<SourceKey, std::map<SourceKey, KIVMatches, SourceOrder>, SourceOrder>;

    // What the page shows of the session, told in the order of the steps
    // of an update. Each call reads the model's state of the moment.
    class Display
    {
    public:
        virtual ~Display() = default;
        // The current pair's record (current(), null without it) for the
        // components that read it.
        virtual void bindRecord() = 0;
        // The side's current source changed.
        virtual void followSource(Side side) = 0;
        // The highlight sets changed.
        virtual void showHighlight() = 0;
        // The side's current source was filtered anew.
        virtual void showFilter(Side side) = 0;
        // The side's records are drawn again.
        virtual void redraw(Side side) = 0;
        // The side's filter entry changed without the user choosing it.
        virtual void showEntry(Side side) = 0;
        // The status of both sides.
        virtual void showStatus() = 0;
    };

    // What a side's status line counts and which of its actions apply.
    struct Status
    {
        // Records of the source, selected records, shown records while the
        // side is filtered (-1 unfiltered), records with a hit in the
        // current pair (-1 without a current source on the other side);
        // without a current source of the side all four are 0.
        int loaded = 0;
        int selected = 0;
        int matched = 0;
        int coverage = 0;
        // Records shown, and whether the side has a current source.
        int shown = 0;
        bool present = false;

        bool canSelectAll() const { return present && selected < shown; }
        bool canSelectNone() const { return present && selected != 0; }
        bool canInvert() const { return present; }
        bool canSave() const { return present && shown != 0; }
    };

    // The subgraph side starts with "No Filter", the structure side with
    // the selection filter the page opens with.
    MatchModel();

    // Where the steps go; null (the start) shows nothing.
    void setDisplay(Display* display) { mDisplay = display; }

    static Side otherSide(Side side);

    // The pair's record, made empty on first access (both sources set). It
    // keeps its address until its sources are forgotten.
    KIVMatches& record(const Talvo::SharedSource& subgraphs, const Talvo::SharedSource& compounds);
    // The pair's record, or null without it (also when either source is null).
    const KIVMatches* find(
        const Talvo::SharedSource& subgraphs, const Talvo::SharedSource& compounds) const;
    // Drops every record of the side's source, and those of sources gone.
    void forget(Side side, const Talvo::SharedSource& source);
    void clearMatches() { mMatches.clear(); }
    const MatchMap& matches() const { return mMatches; }

    // Fills the pair's record and the structures' label column (labelKey)
    // by fillMatches; does nothing when either source is missing or empty.
    void calculate(const Talvo::SharedSource& subgraphs, const Talvo::SharedSource& compounds,
        const QString& baseLabel, LabelKey labelKey, const MatchProgress::Opener& openProgress,
        unsigned threads = 0);
    // Copies the structures' names into their label column by
    // fillCompoundNames; a missing source does nothing.
    static void nameCompounds(const Talvo::SharedSource& compounds, LabelKey labelKey,
        const MatchProgress::Opener& openProgress, unsigned threads = 0);
    // Writes every subgraph's name (SubgraphName.h) into the source's
    // "LABEL" column, for every record id whatever filtered view the source
    // has, so that a name pattern finds a subgraph by the name its cell
    // shows. A worker writes them (a file may hold millions of subgraphs)
    // while the caller's idle runs; the first failure is thrown once the
    // worker is done.
    static void writeSubgraphLabels(Talvo::Source& subgraphs, const MatchProgress::Idle& idle);

    // The side's current source: the source of its current view, null
    // without one. The side's "SELECTED" and "LABEL" keys follow it.
    void setCurrent(Side side, const Talvo::SharedSource& source);
    // The side's current view went: the side is no longer part of the
    // current pair; its source stays held until the next setCurrent.
    void dropCurrent(Side side);
    // The current source while it counts as present (set, not dropped and
    // held), else null.
    Talvo::SharedSource currentSource(Side side) const;
    // The source last set, also after dropCurrent.
    const Talvo::SharedSource& heldSource(Side side) const { return mSides[side].source; }
    // The side's source as the key of the current pair; null after
    // dropCurrent.
    Talvo::SharedSource matchKey(Side side) const;
    // The current pair's record, or null without both current sources.
    const KIVMatches* current() const;

    // The side's filter entry, the one its filter frame shows, and whether
    // it filters by the other side's selection.
    FilterEntry entry(Side side) const { return mSides[side].entry; }
    void setEntry(Side side, FilterEntry entry) { mSides[side].entry = entry; }
    bool filtersBySelection(Side side) const;
    // The side's name pattern, the text of its pattern frame.
    const QString& pattern(Side side) const { return mSides[side].pattern; }
    void setPattern(Side side, const QString& pattern) { mSides[side].pattern = pattern; }
    // The key of the side's "LABEL" column (unset without a current source).
    LabelKey labelKey(Side side) const { return mSides[side].labelKey; }
    void setLabelKey(Side side, LabelKey key) { mSides[side].labelKey = key; }

    IdSet& selected(Side side) { return mSides[side].selected; }
    const IdSet& selected(Side side) const { return mSides[side].selected; }
    const IdSet& highlighted(Side side) const { return mSides[side].highlighted; }

    // The side's current view changed to the one of the source (null:
    // none): the record rebinds, the side's selection is read, the side's
    // source followed, the highlight updated, this side then the other
    // filtered, the status shown.
    void activate(Side side, const Talvo::SharedSource& source);
    // A view of the side closed: when it was the current one the side
    // leaves the current pair and the record rebinds; the records of its
    // source go.
    void close(Side side, const Talvo::SharedSource& source, bool wasCurrent);
    // A selection of the side: the "SELECTED" column changes as told, the
    // selection is read (idle runs every some ten thousand records), the
    // highlight updated, the side redrawn (not when the grid changed it),
    // the other side filtered when it filters by selection, else redrawn
    // while neither does, the status shown. progress (when set) counts
    // SelectionSteps steps. Nothing without a current source of the side.
    void select(Side side, Selection selection, MatchProgress* progress = nullptr,
        const MatchProgress::Idle& idle = {});
    static constexpr int SelectionSteps = 4;
    // The user chose the side's entry: a selection filter resets the other
    // side's selection filter to "No Filter" (then the highlight and the
    // other side's filter follow); the side is filtered, the status shown.
    // progress (when set) counts FilterSteps steps; idle (when set) runs
    // every some ten thousand records filtered.
    void chooseEntry(Side side, FilterEntry entry, MatchProgress* progress = nullptr,
        const MatchProgress::Idle& idle = {});
    // The user edited the side's pattern: the side is filtered, the status
    // shown; progress and idle as for chooseEntry.
    void changePattern(Side side, const QString& pattern, MatchProgress* progress = nullptr,
        const MatchProgress::Idle& idle = {});
    static constexpr int FilterSteps = 3;

    // The steps on their own.
    // The record rebinds.
    void updateContext();
    // The model's selection of the side := the records selected in the
    // current source; idle (when set) runs every some ten thousand records.
    void updateSelection(Side side, const MatchProgress::Idle& idle = {});
    // The highlight sets from the selections, read through the current
    // pair's hits (none without it), shown. A side filtered by selection
    // highlights the other side's selection and what it hits; with neither
    // side filtered, each side highlights its own selection and what the
    // other side's selection hits.
    void updateHighlight();
    // The side's current source filtered by filter(side), shown; nothing
    // without a current source. idle (when set) runs every some ten
    // thousand records filtered.
    void updateFilter(Side side, const MatchProgress::Idle& idle = {});
    // The status shown.
    void updateStatus();
    // The last steps of a change to how a side filters: the side filtered
    // again and the status shown, told to progress (when set) as steps 1
    // and 2 of a change's three.
    void refilter(Side side, MatchProgress* progress, const MatchProgress::Idle& idle);

    // The filter of one side for its filter entry and name pattern: a
    // selection filter over the current pair's hits while the entry filters
    // by selection and the other side has a selection, else the name
    // pattern, else no filter. The selection filter reads the other side's
    // selection, held here, when it runs.
    std::unique_ptr<Talvo::Storage::Filter> filter(Side side);

    // Whether the side shows fewer records than it holds because of its
    // entry and pattern (what its status counts as "Matched").
    bool filtered(Side side) const;

    // The side's status from its current source and the current pair.
    Status status(Side side) const;

    // The side's records with at least one hit in the record (0 without
    // one).
    static int coverage(Side side, const KIVMatches* current);

private:
    // Drops the records of sources that are gone, and the entries of
    // subgraph sources left without a record.
    void dropExpired();

    // Changes the side's "SELECTED" column of its current source.
    void changeSelection(Side side, Selection selection);

    // What the session keeps of one side.
    struct SideState
    {
        Talvo::SharedSource source;
        // Whether source is the one of the side's current view.
        bool present = false;
        FilterEntry entry = FilterEntry::NoFilter;
        QString pattern;
        void* selectedKey = nullptr;
        LabelKey labelKey;
        IdSet selected;
        IdSet highlighted;
    };

    MatchMap mMatches;
    SideState mSides[2];
    Display* mDisplay = nullptr;
};
