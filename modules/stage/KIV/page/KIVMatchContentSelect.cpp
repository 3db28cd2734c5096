// Selection and filters of the match page: the selection sets mirror the
// sources' "SELECTED" columns; each side is filtered by the other side's
// selection through the current pair's hit matrix and by a name pattern.
#include "page/KIVMatchContent.h"

#include "page/MatchSide.h"
#include "widgets/KIVFilterWidget.h"

// Only forwards to the subgraph side; updateSelection picks this method by comparing the side's
// address with the subgraph side's.
void KIVMatchContent::updateSubgraphSelection()
{
    mSubgraph->updateSelection();
}

void KIVMatchContent::updateCompoundSelection()
{
    mCompound->updateSelection();
}

// The filter is computed against currentMatches(), so it follows the current pair's matches rather
// than any stored result.
void KIVMatchContent::updateSubgraphFilter()
{
    mSubgraph->updateFilter(currentMatches());
}

void KIVMatchContent::updateCompoundFilter()
{
    mCompound->updateFilter(currentMatches());
}

// Any side whose address is not the subgraph side's is treated as the compound side.
void KIVMatchContent::updateSelection(const MatchSide& side)
{
    if (&side == mSubgraph.get())
        updateSubgraphSelection();
    else
        updateCompoundSelection();
}

void KIVMatchContent::updateFilter(const MatchSide& side)
{
    if (&side == mSubgraph.get())
        updateSubgraphFilter();
    else
        updateCompoundFilter();
}

// The entry is stored on this side before the other side is checked, so this side's own filter
// update at the end already uses the new entry.
void KIVMatchContent::filterChanged(MatchSide& side, FilterEntry entry)
{
    side.setFilterEntry(entry);
    // A selection filter was chosen: the other side stops filtering by
    // selection.
    MatchSide& otherSide = other(side);
    // Only when both would filter by selection is the other side reset. Its highlight and filter
    // are refreshed first, so the two sides do not both filter by selection after this call.
    if (filtersBySelection(entry) && otherSide.filtersBySelection()) {
        otherSide.resetFilter();
        updateHighlight();
        updateFilter(otherSide);
    }
    updateFilter(side);
    updateStatus();
}

void KIVMatchContent::subgraph_filter_changed(int filter)
{
    filterChanged(*mSubgraph, KIVFilterWidget::entryOf(filter));
}

void KIVMatchContent::compound_filter_changed(int filter)
{
    filterChanged(*mCompound, KIVFilterWidget::entryOf(filter));
}

// A pattern change refilters only this side; the other side's filter does not depend on this
// side's pattern.
void KIVMatchContent::patternChanged(MatchSide& side)
{
    updateFilter(side);
    updateStatus();
}

void KIVMatchContent::subgraph_pattern_changed(const QString&)
{
    patternChanged(*mSubgraph);
}

void KIVMatchContent::compound_pattern_changed(const QString&)
{
    patternChanged(*mCompound);
}

// Does nothing without a valid current source. Otherwise the selection set is refreshed before the
// highlight, and the highlight before any redraw or filter update that reads it.
void KIVMatchContent::select(MatchSide& side, int selection)
{
    if (!currentSourceValid(side))
        return;
    side.select(MatchSide::Selection(selection));
    updateSelection(side);
    updateHighlight();
    // The grid redrew its own selection.
    if (selection != MatchSide::SelectedInGrid)
        side.redraw();
    // If the other side filters by this selection, it is refiltered. If neither side filters by
    // selection, it is only redrawn. If only this side filters by selection, the other side is
    // left as it is.
    MatchSide& otherSide = other(side);
    if (otherSide.filtersBySelection())
        updateFilter(otherSide);
    else if (!side.filtersBySelection())
        otherSide.redraw();
    updateStatus();
}

void KIVMatchContent::slot_select_all_subgraphs()
{
    select(*mSubgraph, MatchSide::SelectAll);
}

void KIVMatchContent::slot_select_non_subgraphs()
{
    select(*mSubgraph, MatchSide::SelectNone);
}

void KIVMatchContent::slot_select_inv_subgraphs()
{
    select(*mSubgraph, MatchSide::SelectInvert);
}

// SelectedInGrid takes over the grid's own selection, so select skips this side's redraw.
void KIVMatchContent::slot_select_ext_subgraphs()
{
    select(*mSubgraph, MatchSide::SelectedInGrid);
}

void KIVMatchContent::slot_select_all_compounds()
{
    select(*mCompound, MatchSide::SelectAll);
}

void KIVMatchContent::slot_select_non_compounds()
{
    select(*mCompound, MatchSide::SelectNone);
}

void KIVMatchContent::slot_select_inv_compounds()
{
    select(*mCompound, MatchSide::SelectInvert);
}

void KIVMatchContent::slot_select_ext_compounds()
{
    select(*mCompound, MatchSide::SelectedInGrid);
}
