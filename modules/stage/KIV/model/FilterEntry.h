#pragma once

#include "model/KIVMatches.h"
#include "model/LabelKey.h"
#include "model/RecordIdSet.h"

#include <QString>

#include <memory>
#include <vector>

namespace Talvo::Storage {
class Filter;
}

// The entries of a side's filter frame, in the order the frame lists them.
// The entries before NoFilter filter a side by the other side's selection
// through the current pair's hits; NoFilter by the name pattern alone.
enum class FilterEntry {
    ContainingAll,
    ContainingAny,
    NotContainingAll,
    NotContainingAny,
    NoFilter
};

// One entry: its text in the frame ("%1" the other side's name, "Subgraph"
// or "Structure") and its policy, the selection filter it builds for a
// side (null for NoFilter). Adding a mode is one row of filterEntryTable()
// and the selection filter it names.
struct FilterEntryRow
{
    using Ids = RecordIdSet;
    // The selection filter of one side: `other` is the other side's
    // selection, read when the filter runs; pattern and labelKey give its
    // name test.
    using MakeFilter = std::unique_ptr<Talvo::Storage::Filter> (*)(
        Ids& other, const KIVMatches::HitMatrix& hits, const QString& pattern, LabelKey labelKey);

    // The policy: one selection filter for subgraphs (the hits' columns,
    // filtered by the selected structures) and one for structures (its
    // rows, filtered by the selected subgraphs); both null for NoFilter.
    struct Policy
    {
        MakeFilter subgraphs = nullptr;
        MakeFilter compounds = nullptr;
    };

    FilterEntry entry;
    const char* text;
    Policy policy;
};

// Every entry, in the frame's order: row i is entry i.
const std::vector<FilterEntryRow>& filterEntryTable();
const FilterEntryRow& filterEntryRow(FilterEntry entry);

// The entry's text with the other side's name put in.
QString filterEntryText(FilterEntry entry, const QString& other);
// Whether the entry filters by the other side's selection.
bool filtersBySelection(FilterEntry entry);

// The entry's position in the frame's list and the entry at a position; a
// position outside the list is NoFilter.
int filterEntryIndex(FilterEntry entry);
FilterEntry filterEntryAt(int index);
