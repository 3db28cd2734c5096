#include "page/MatchSides.h"

#include "model/MatchModel.h"
#include "page/MatchHighlighters.h"
#include "widgets/KIVFilterWidget.h"
#include "widgets/KIVStatusWidget.h"

#include <ZOF/Contents/ChemContentView.h>
#include <ZOF/Contents/TabContent.h>

#include <Talvo/Source.h>

MatchSides::MatchSides(MatchModel& model, MatchHighlighters& highlighters,
    std::unique_ptr<MatchSide> subgraphs, std::unique_ptr<MatchSide> compounds)
    : mModel(model),
      mHighlighters(highlighters),
      mSubgraphs(std::move(subgraphs)),
      mCompounds(std::move(compounds))
{ }

MatchSides::~MatchSides() = default;

MatchSide& MatchSides::other(const MatchSide& side)
{
    return &side == mSubgraphs.get() ? *mCompounds : *mSubgraphs;
}

const KIVMatches* MatchSides::currentMatches() const
{
    return mModel.find(mSubgraphs->matchKey(), mCompounds->matchKey());
}

void MatchSides::activate(MatchSide& side)
{
    side.takeCurrentView();
    const bool both = mSubgraphs->view() && mCompounds->view();
    mSubgraphs->filterFrame()->setEnabled(both);
    mCompounds->filterFrame()->setEnabled(both);

    updateContext();
    side.updateSelection();
    followSource(side);
    updateHighlight();
    updateFilter(side);
    updateFilter(other(side));
    updateStatus();
}

void MatchSides::followSource(const MatchSide& side)
{
    if (&side == mSubgraphs.get())
        refreshSubgraphKeys(true);
    mHighlighters.follow(side.side(), side.source());
}

void MatchSides::removed(MatchSide& side, Content* content)
{
    ChemContentView* const view = side.viewOf(content);
    if (!view)
        return;
    // The tab activates the next page afterwards; until then no component
    // may read the record that goes now.
    if (side.dropView(content))
        updateContext();
    mModel.forget(side.side(), view->source());
}

void MatchSides::select(MatchSide& side, MatchSide::Selection selection)
{
    if (!side.sourceValid())
        return;
    side.select(selection);
    side.updateSelection();
    updateHighlight();
    // The grid redrew its own selection.
    if (selection != MatchSide::SelectedInGrid)
        side.redraw();
    MatchSide& otherSide = other(side);
    if (otherSide.filtersBySelection())
        updateFilter(otherSide);
    else if (!side.filtersBySelection())
        otherSide.redraw();
    updateStatus();
}

void MatchSides::filterChanged(MatchSide& side, FilterEntry entry)
{
    side.setFilterEntry(entry);
    // A selection filter was chosen: the other side stops filtering by
    // selection.
    MatchSide& otherSide = other(side);
    if (filtersBySelection(entry) && otherSide.filtersBySelection()) {
        otherSide.resetFilter();
        updateHighlight();
        updateFilter(otherSide);
    }
    updateFilter(side);
    updateStatus();
}

void MatchSides::patternChanged(MatchSide& side)
{
    updateFilter(side);
    updateStatus();
}

void MatchSides::updateFilter(MatchSide& side)
{
    side.updateFilter(currentMatches());
}

void MatchSides::updateHighlight()
{
    mModel.updateHighlight(currentMatches(), mSubgraphs->filterEntry(), mCompounds->filterEntry());
    refreshSubgraphKeys(false);
    mHighlighters.show(mModel);
}

void MatchSides::updateContext()
{
    const KIVMatches* record = currentMatches();
    mSubgraphs->bindCounts(record);
    mCompounds->bindCounts(record);
    mHighlighters.bind(record);
}

void MatchSides::updateStatus()
{
    const KIVMatches* record = currentMatches();
    mSubgraphs->updateStatus(record, mCompounds->sourceValid());
    mCompounds->updateStatus(record, mSubgraphs->sourceValid());
}

void MatchSides::updateSubgraphKeys(bool fresh)
{
    mHighlighters.updateSubgraphKeys(mModel, mSubgraphs->currentSource(), fresh);
}

void MatchSides::refreshSubgraphKeys(bool fresh)
{
    mHighlighters.refreshSubgraphKeys(mModel, mSubgraphs->currentSource(), fresh);
}

void MatchSides::switchFilters()
{
    KIVFilterWidget* a = (mSwitched ? mCompounds : mSubgraphs)->filterFrame();
    KIVFilterWidget* b = (mSwitched ? mSubgraphs : mCompounds)->filterFrame();
    mSubgraphs->tab()->removeContentControllerWidget(a);
    mCompounds->tab()->removeContentControllerWidget(b);
    mSubgraphs->tab()->addContentControllerWidgetBefore(b, mSubgraphs->statusFrame(), true, true);
    mCompounds->tab()->addContentControllerWidgetBefore(a, mCompounds->statusFrame(), true, true);
    mSwitched = !mSwitched;
}
