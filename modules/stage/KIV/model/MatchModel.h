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
// the filter entry and the selected and the highlighted record ids of
// each side. It runs the calculations
// that fill the records and the sources' label columns, and answers which
// records a side shows under the other side's selection and which records
// are highlighted. Every id is a record id of a source, never a position in
// a filtered view.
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

    using IdSet = RecordIdSet;
    // A source as the key of its records: the source's ownership, which no
    // later source shares, compared by owner.
    using SourceKey = boost::weak_ptr<Talvo::Source>;
    using SourceOrder = boost::owner_less<SourceKey>;
    using MatchMap = std::map<SourceKey, std::map<SourceKey, KIVMatches, SourceOrder>, SourceOrder>;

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

    // The side's filter entry, the one its filter frame shows.
    FilterEntry entry(Side side) const { return mEntry[side]; }
    void setEntry(Side side, FilterEntry entry) { mEntry[side] = entry; }

    IdSet& selected(Side side) { return mSelected[side]; }
    const IdSet& selected(Side side) const { return mSelected[side]; }
    const IdSet& highlighted(Side side) const { return mHighlighted[side]; }

    // The highlight sets from the selections, read through the current
    // pair's hits (null: both sets empty). A side filtered by selection
    // highlights the other side's selection and what it hits; with neither
    // side filtered, each side highlights its own selection and what the
    // other side's selection hits.
    void updateHighlight(
        const KIVMatches* current, FilterEntry subgraphEntry, FilterEntry compoundEntry);

    // The filter of one side for its filter entry and name pattern: a
    // selection filter over the current pair's hits while the entry filters
    // by selection and the other side has a selection, else the name
    // pattern, else no filter. The selection filter reads the other side's
    // selection, held here, when it runs.
    std::unique_ptr<Talvo::Storage::Filter> filter(Side side, FilterEntry entry,
        const QString& pattern, const KIVMatches* current, LabelKey labelKey);

    // Whether the side shows fewer records than it holds because of its
    // entry and pattern (what its status counts as "Matched").
    bool filtered(Side side, FilterEntry entry, const QString& pattern) const;

    // The side's records with at least one hit in the current pair (0
    // without a record).
    static int coverage(Side side, const KIVMatches* current);

private:
    // Drops the records of sources that are gone, and the entries of
    // subgraph sources left without a record.
    void dropExpired();

    MatchMap mMatches;
    FilterEntry mEntry[2] = {FilterEntry::NoFilter, FilterEntry::NoFilter};
    IdSet mSelected[2];
    IdSet mHighlighted[2];
};
