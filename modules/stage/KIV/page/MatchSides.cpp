#include "page/MatchSides.h"

#include "model/MatchModel.h"
#include "page/MatchCalculationDialogs.h"
#include "page/MatchHighlighters.h"
#include "widgets/KIVFilterWidget.h"
#include "widgets/KIVStatusWidget.h"

#include <ZOF/Contents/ChemContentView.h>
#include <ZOF/Contents/TabContent.h>

#include <Talvo/Source.h>

namespace {

// The steps of a selection that the progress counts: the column and the
// selection read, the highlight, the other side, the status.
constexpr int SelectionSteps = 4;

} // namespace

MatchSides::MatchSides(MatchModel& model, MatchHighlighters& highlighters,
    std::unique_ptr<MatchSide> subgraphs, std::unique_ptr<MatchSide> compounds, QWidget* page)
    : mModel(model),
      mHighlighters(highlighters),
      mSubgraphs(std::move(subgraphs)),
      mCompounds(std::move(compounds)),
      mPage(page)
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
    const MatchSide& otherSide = other(side);
    const std::size_t records = std::size_t(side.source()->base_size()) +
        (otherSide.sourceValid() ? otherSide.source()->base_size() : 0);
    if (records < LargeSelection) {
        selectAndFollow(side, selection, nullptr);
        return;
    }
    // Select all at the subgraph bound walks millions of records: under the
    // progress dialog, from whose first instant no input reaches the page.
    const std::unique_ptr<MatchProgress> progress = MatchProgress::open(progressDialogOn(mPage),
        QStringLiteral("Selecting ") + side.name() + QStringLiteral("s"),
        QStringLiteral("Highlighting the matches of the selected ") + side.name() +
            QStringLiteral("s"),
        SelectionSteps);
    mIdle = [&progress] { progress->idle(); };
    try {
        selectAndFollow(side, selection, progress.get());
    } catch (...) {
        mIdle = nullptr;
        throw;
    }
    mIdle = nullptr;
}

void MatchSides::selectAndFollow(
    MatchSide& side, MatchSide::Selection selection, MatchProgress* progress)
{
    int step = 0;
    const auto stepDone = [&step, progress] {
        if (progress)
            progress->setValue(step++);
    };
    stepDone();
    side.select(selection);
    side.updateSelection(mIdle);
    stepDone();
    updateHighlight();
    stepDone();
    // The grid redrew its own selection.
    if (selection != MatchSide::SelectedInGrid)
        side.redraw();
    MatchSide& otherSide = other(side);
    if (otherSide.filtersBySelection())
        updateFilter(otherSide);
    else if (!side.filtersBySelection())
        otherSide.redraw();
    stepDone();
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

Talvo::SharedSource MatchSides::currentSubgraphs() const
{
    return mSubgraphs->sourceValid() ? mSubgraphs->source() : Talvo::SharedSource();
}

void MatchSides::updateSubgraphKeys(bool fresh)
{
    mHighlighters.updateSubgraphKeys(mModel, currentSubgraphs(), fresh, mIdle);
}

void MatchSides::refreshSubgraphKeys(bool fresh)
{
    mHighlighters.refreshSubgraphKeys(mModel, currentSubgraphs(), fresh, mIdle);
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
