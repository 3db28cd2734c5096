// Selection and filters of the match page: the selection sets mirror the
// sources' "SELECTED" columns; each side is filtered by the other side's
// selection through the current pair's hit matrix and by a name pattern.
#include "KIVMatchContent.h"

#include "CSRMLContentView.h"
#include "CSRMLLabelDrawer.h"
#include "KIVFilterPatternWidget.h"
#include "KIVFilterWidget.h"
#include "MatixFilterBase.h"
#include "PatternFilter.h"

#include "Contents/CompoundContentView.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>
#include <Talvo/Storage/Equals.h>
#include <Talvo/Storage/NoFilter.h>

#include <QComboBox>
#include <QSignalBlocker>

#include <memory>

namespace {

// Flips the selection of the records shown; records outside the filtered
// view keep theirs. A record the grid never touched counts as unselected.
void selectInvert(Talvo::SharedSource& source, void* selectedKey)
{
    for (unsigned position = 0; position < source->size(); ++position) {
        const bool selected = source->hasData(position, selectedKey) &&
            source->getData(position, selectedKey).toBool();
        source->setData(position, selectedKey, NexaBase::ScalarAny<bool>(!selected));
    }
}

// Combo indices 0 to 3 each pick one pairing of a MatrixOp and a MatrixResult for MatixFilterBase,
// which also gets the pattern and label key. Any other index gives NoFilter.
template<class Access>
std::unique_ptr<Talvo::Storage::Filter> selectionFilter(int index, KIVMatchContent::IdSet& other,
    const KIVMatches::HitMatrix& hits, const QString& pattern, void* labelKey)
{
    switch (index) {
    case 0:
        return std::make_unique<MatixFilterBase<Access, MatrixOpEqual, MatrixResultFalse>>(
            other, hits, pattern, labelKey);
    case 1:
        return std::make_unique<MatixFilterBase<Access, MatrixOpNotEqual, MatrixResultTrue>>(
            other, hits, pattern, labelKey);
    case 2:
        return std::make_unique<MatixFilterBase<Access, MatrixOpEqual, MatrixResultTrue>>(
            other, hits, pattern, labelKey);
    case 3:
        return std::make_unique<MatixFilterBase<Access, MatrixOpNotEqual, MatrixResultFalse>>(
            other, hits, pattern, labelKey);
    default:
        return std::make_unique<Talvo::Storage::NoFilter>();
    }
}

// The filter of one side: a name pattern, the other side's selection read
// through the hit matrix, or nothing. An empty selection acts as "No Filter".
template<class Access>
std::unique_ptr<Talvo::Storage::Filter> chooseFilter(const QString& pattern, int index,
    KIVMatchContent::IdSet& other, const KIVMatches* record, void* labelKey)
{
    // Without a record, the filter still receives a valid reference: a static empty matrix that
    // lives for the whole program.
    static const KIVMatches::HitMatrix noHits;
    const KIVMatches::HitMatrix& hits = record ? record->hits : noHits;
    // Index 4 and an empty selection both bypass the selection filters. For example, index 2 with
    // selection {3} gives a matrix filter. Index 2 with an empty selection and pattern "ab" gives
    // a PatternFilter. An empty pattern gives NoFilter.
    const bool bySelection = index != 4 && !other.empty();
    if (bySelection)
        return selectionFilter<Access>(index, other, hits, pattern, labelKey);
    if (pattern.isEmpty())
        return std::make_unique<Talvo::Storage::NoFilter>();
    return std::make_unique<PatternFilter>(pattern, labelKey);
}

void setAll(Talvo::SharedSource& source, void* key, bool value)
{
    // This uses the source-wide form of setData, which takes no position.
    source->setData(key, NexaBase::ScalarAny<bool>(value));
}

} // namespace

// Rebuilds the selected ids from records whose SELECTED data equals true, so records without that
// data are not selected. The set is cleared first, so an invalid source leaves it empty.
void KIVMatchContent::updateSubgraphSelection()
{
    mSelectedSubgraphs.clear();
    if (currentSubgraphSourceValid())
        mSelectedSubgraphs = mCurrentSubgraphSource->findDataByURId(
            Talvo::Storage::Equals(mSubgraphSelectedKey, NexaBase::ScalarAny<bool>(true)));
}

void KIVMatchContent::updateCompoundSelection()
{
    mSelectedCompounds.clear();
    if (currentCompoundSourceValid())
        mSelectedCompounds = mCurrentCompoundSource->findDataByURId(
            Talvo::Storage::Equals(mCompoundSelectedKey, NexaBase::ScalarAny<bool>(true)));
}

// The subgraph side is filtered with column access against the selected compounds. The label
// drawer gets the same pattern, so labels match what the filter looks for.
void KIVMatchContent::updateSubgraphFilter()
{
    if (!currentSubgraphSourceValid())
        return;
    const QString pattern = mSubgraphPattern->pattern();
    std::unique_ptr<Talvo::Storage::Filter> filter =
        chooseFilter<MatrixAccessCol>(pattern, mSubgraphFilter->comboBox()->currentIndex(),
            mSelectedCompounds, currentMatches(), mSubgraphLabelKey);
    mCurrentSubgraphSource->applyFilter(*filter);
    mSubgraphLabels->setPattern(pattern);
    mCurrentSubgraphView->updateView();
}

// Mirrors updateSubgraphFilter with row access against the selected subgraphs.
void KIVMatchContent::updateCompoundFilter()
{
    if (!currentCompoundSourceValid())
        return;
    const QString pattern = mCompoundPattern->pattern();
    std::unique_ptr<Talvo::Storage::Filter> filter =
        chooseFilter<MatrixAccessRow>(pattern, mCompoundFilter->comboBox()->currentIndex(),
            mSelectedSubgraphs, currentMatches(), mCompoundLabelKey);
    mCurrentCompoundSource->applyFilter(*filter);
    mCompoundLabels->setPattern(pattern);
    mCurrentCompoundView->updateView();
}

void KIVMatchContent::subgraph_filter_changed(int filter)
{
    // Index 0 is excluded. For 1 to 4, when compoundsFilteredBySubgraphSelection holds, the
    // compound filter is set to 5 under a QSignalBlocker so that compound_filter_changed does not
    // run. This method then refreshes the highlight and the compound filter itself.
    if (filter >= 1 && filter <= 4 && compoundsFilteredBySubgraphSelection()) {
        {
            const QSignalBlocker block(mCompoundFilter);
            mCompoundFilter->setFilter(5);
        }
        updateHighlight();
        updateCompoundFilter();
    }
    updateSubgraphFilter();
    updateStatus();
}

void KIVMatchContent::compound_filter_changed(int filter)
{
    if (filter >= 1 && filter <= 4 && subgraphsFilteredByCompoundSelection()) {
        {
            const QSignalBlocker block(mSubgraphFilter);
            mSubgraphFilter->setFilter(5);
        }
        updateHighlight();
        updateSubgraphFilter();
    }
    updateCompoundFilter();
    updateStatus();
}

void KIVMatchContent::subgraph_pattern_changed(const QString&)
{
    updateSubgraphFilter();
    updateStatus();
}

void KIVMatchContent::compound_pattern_changed(const QString&)
{
    updateCompoundFilter();
    updateStatus();
}

// Shared by every selection slot. It re-reads this side's selection and the highlight, then
// rebuilds the other side's filter if that filter depends on this selection. When neither side is
// filtered by a selection, the other view is only redrawn to show its new highlight.
void KIVMatchContent::selectionChanged(bool subgraphSide, bool redrawOwnView)
{
    if (subgraphSide)
        updateSubgraphSelection();
    else
        updateCompoundSelection();
    updateHighlight();
    if (redrawOwnView) {
        if (subgraphSide)
            mCurrentSubgraphView->updateView();
        else
            mCurrentCompoundView->updateView();
    }
    const bool otherFiltered = subgraphSide ? compoundsFilteredBySubgraphSelection()
                                            : subgraphsFilteredByCompoundSelection();
    if (otherFiltered) {
        if (subgraphSide)
            updateCompoundFilter();
        else
            updateSubgraphFilter();
    } else if (!compoundsFilteredBySubgraphSelection() && !subgraphsFilteredByCompoundSelection()) {
        if (subgraphSide && mCurrentCompoundView)
            mCurrentCompoundView->updateView();
        else if (!subgraphSide && mCurrentSubgraphView)
            mCurrentSubgraphView->updateView();
    }
    updateStatus();
}

void KIVMatchContent::slot_select_all_subgraphs()
{
    if (!currentSubgraphSourceValid())
        return;
    setAll(mCurrentSubgraphSource, mSubgraphSelectedKey, true);
    selectionChanged(true, true);
}

void KIVMatchContent::slot_select_non_subgraphs()
{
    if (!currentSubgraphSourceValid())
        return;
    setAll(mCurrentSubgraphSource, mSubgraphSelectedKey, false);
    selectionChanged(true, true);
}

void KIVMatchContent::slot_select_inv_subgraphs()
{
    if (!currentSubgraphSourceValid())
        return;
    selectInvert(mCurrentSubgraphSource, mSubgraphSelectedKey);
    selectionChanged(true, true);
}

// Reached from the view's own selectionChanged signal. That view already shows the change, so it
// is not redrawn here.
void KIVMatchContent::slot_select_ext_subgraphs()
{
    if (!currentSubgraphSourceValid())
        return;
    selectionChanged(true, false);
}

void KIVMatchContent::slot_select_all_compounds()
{
    if (!currentCompoundSourceValid())
        return;
    setAll(mCurrentCompoundSource, mCompoundSelectedKey, true);
    selectionChanged(false, true);
}

void KIVMatchContent::slot_select_non_compounds()
{
    if (!currentCompoundSourceValid())
        return;
    setAll(mCurrentCompoundSource, mCompoundSelectedKey, false);
    selectionChanged(false, true);
}

void KIVMatchContent::slot_select_inv_compounds()
{
    if (!currentCompoundSourceValid())
        return;
    selectInvert(mCurrentCompoundSource, mCompoundSelectedKey);
    selectionChanged(false, true);
}

void KIVMatchContent::slot_select_ext_compounds()
{
    if (!currentCompoundSourceValid())
        return;
    selectionChanged(false, false);
}
