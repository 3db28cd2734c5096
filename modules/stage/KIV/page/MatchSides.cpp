/*
 * Implements the match model's display for the two sides of the page, and turns what the page's
 * widgets report into model calls. The constructor registers this object with the model and the
 * destructor clears that registration, so the model's display steps reach it only while it exists.
 * Selecting, editing a pattern and choosing an entry all go through underProgress. It opens a
 * progress dialog only when both sides together hold LargeSelection records or more, and it sets
 * mIdle for as long as the dialog is up. Each model call made here passes mIdle along. The
 * overridden display steps forward to the side they name, to both sides or to the highlighters.
 */
#include "page/MatchSides.h"

#include "page/MatchCalculationDialogs.h"
#include "page/MatchHighlighters.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"
#include "widgets/KIVStatusWidget.h"

#include <ZOF/Contents/ChemContentView.h>
#include <ZOF/Contents/TabContent.h>

#include <Talvo/Source.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

MatchSides::MatchSides(MatchModel& model, MatchHighlighters& highlighters,
    std::unique_ptr<MatchSide> subgraphs, std::unique_ptr<MatchSide> compounds, QWidget* page)
    : mModel(model),
      mHighlighters(highlighters),
      mSubgraphs(std::move(subgraphs)),
      mCompounds(std::move(compounds)),
      mPage(page)
{
    // From here on the model sends its display steps to this object; the destructor sets the
    // display back to null.
    mModel.setDisplay(this);
}

MatchSides::~MatchSides()
{
    mModel.setDisplay(nullptr);
}

MatchSide& MatchSides::side(MatchModel::Side side)
{
    // Any value other than SubgraphSide maps to the compound side.
    return side == MatchModel::SubgraphSide ? *mSubgraphs : *mCompounds;
}

void MatchSides::activate(MatchSide& side)
{
    const Talvo::SharedSource source = side.takeCurrentView();
    // The two filter frames are enabled or disabled together, and only while each side has a view.
    // When either side is empty, both frames are off. The model activates the source only after
    // the frames have been updated.
    const bool both = mSubgraphs->view() && mCompounds->view();
    mSubgraphs->filterFrame()->setEnabled(both);
    mCompounds->filterFrame()->setEnabled(both);
    mModel.activate(side.side(), source);
}

void MatchSides::removed(MatchSide& side, Content* content)
{
    // A content that this side does not know as a view gives null, and the call does nothing.
    ChemContentView* const view = side.viewOf(content);
    if (!view)
        return;
    // The view's source is read before dropView. The result of dropView tells the model whether
    // the closed view was the current one.
    const bool wasCurrent = side.dropView(content);
    mModel.close(side.side(), view->source(), wasCurrent);
}

void MatchSides::select(MatchSide& side, MatchModel::Selection selection)
{
    // Without a valid source on this side there is nothing to select, and the model is never
    // called.
    if (!side.sourceValid())
        return;
    // Select all at the subgraph bound walks millions of records.
    underProgress(QStringLiteral("Selecting ") + side.name() + QStringLiteral("s"),
        QStringLiteral("Highlighting the matches of the selected ") + side.name() +
            QStringLiteral("s"),
        MatchModel::SelectionSteps,
        [&](MatchProgress* progress) { mModel.select(side.side(), selection, progress, mIdle); });
}

void MatchSides::patternChanged(MatchSide& side)
{
    // The pattern is copied out before the step runs, because the lambda captures by reference and
    // reads this copy.
    const QString pattern = side.patternFrame()->pattern();
    underProgress(QStringLiteral("Filtering ") + side.name() + QStringLiteral("s"),
        QStringLiteral("Filtering the ") + side.name() + QStringLiteral("s by name"),
        MatchModel::FilterSteps, [&](MatchProgress* progress) {
            mModel.changePattern(side.side(), pattern, progress, mIdle);
        });
}

void MatchSides::chooseEntry(MatchSide& side, FilterEntry entry)
{
    underProgress(QStringLiteral("Filtering ") + side.name() + QStringLiteral("s"),
        QStringLiteral("Filtering the ") + side.name() + QStringLiteral("s"),
        MatchModel::FilterSteps,
        [&](MatchProgress* progress) { mModel.chooseEntry(side.side(), entry, progress, mIdle); });
}

void MatchSides::underProgress(const QString& title, const QString& label, int steps,
    const std::function<void(MatchProgress*)>& step)
{
    // Sums base_size over the sides that have a valid source. For example, 150000 subgraph records
    // plus 60000 structures make 210000, which is not below LargeSelection (200000), so the dialog
    // opens. 150000 records alone would run the step directly.
    std::size_t records = 0;
    for (const MatchSide* side : {mSubgraphs.get(), mCompounds.get()})
        if (side->sourceValid())
            records += side->source()->base_size();
    if (records < LargeSelection) {
        // A small job runs with a null progress and leaves mIdle untouched, so it stays empty.
        step(nullptr);
        return;
    }
    // From the dialog's first instant no input reaches the page; the window
    // repaints while the step walks the records. The dialog takes the focus
    // while it shows: the widget that had it (the pattern box the user
    // types in, the grid) gets it back when the dialog goes, so that the
    // next key reaches it.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    std::unique_ptr<MatchProgress> progress =
        MatchProgress::open(progressDialogOn(mPage), title, label, steps);
    // mIdle captures progress by reference, so it must be emptied before progress is reset. done()
    // does these in that order.
    mIdle = [&progress] { progress->idle(); };
    const auto done = [&] {
        mIdle = nullptr;
        progress.reset();
        if (focus) {
            focus->activateWindow();
            focus->setFocus();
        }
    };
    // done() also runs before the rethrow. Because of this, the dialog closes, mIdle empties and
    // focus returns even when the step throws.
    try {
        step(progress.get());
    } catch (...) {
        done();
        throw;
    }
    done();
}

void MatchSides::bindRecord()
{
    // The same current record binds the counts of both sides and the highlighters.
    const KIVMatches* record = mModel.current();
    mSubgraphs->bindCounts(record);
    mCompounds->bindCounts(record);
    mHighlighters.bind(record);
}

void MatchSides::followSource(MatchModel::Side side)
{
    // Only a change on the subgraph side recomputes the subgraph keys, with fresh set, before the
    // highlighters follow that side's held source.
    if (side == MatchModel::SubgraphSide)
        refreshSubgraphKeys(true);
    mHighlighters.follow(side, mModel.heldSource(side));
}

void MatchSides::showHighlight()
{
    // The keys are refreshed with fresh false before the highlight is shown.
    refreshSubgraphKeys(false);
    mHighlighters.show(mModel);
}

void MatchSides::showFilter(MatchModel::Side side)
{
    this->side(side).showFilter();
}

void MatchSides::redraw(MatchModel::Side side)
{
    this->side(side).redraw();
}

void MatchSides::showEntry(MatchModel::Side side)
{
    this->side(side).showEntry();
}

void MatchSides::showStatus()
{
    mSubgraphs->showStatus();
    mCompounds->showStatus();
}

void MatchSides::updateSubgraphKeys(bool fresh)
{
    // Passes mIdle, so an update made inside a progress step lets the window repaint; outside such
    // a step mIdle is empty.
    mHighlighters.updateSubgraphKeys(
        mModel, mModel.currentSource(MatchModel::SubgraphSide), fresh, mIdle);
}

void MatchSides::refreshSubgraphKeys(bool fresh)
{
    mHighlighters.refreshSubgraphKeys(
        mModel, mModel.currentSource(MatchModel::SubgraphSide), fresh, mIdle);
}

void MatchSides::switchFilters()
{
    // a is the frame now in the subgraph tab and b the one now in the compound tab; unswitched,
    // each is its side's own frame. Each frame is moved into the other tab before that tab's
    // status frame. Two calls restore the first placement.
    KIVFilterWidget* a = (mSwitched ? mCompounds : mSubgraphs)->filterFrame();
    KIVFilterWidget* b = (mSwitched ? mSubgraphs : mCompounds)->filterFrame();
    mSubgraphs->tab()->removeContentControllerWidget(a);
    mCompounds->tab()->removeContentControllerWidget(b);
    mSubgraphs->tab()->addContentControllerWidgetBefore(b, mSubgraphs->statusFrame(), true, true);
    mCompounds->tab()->addContentControllerWidgetBefore(a, mCompounds->statusFrame(), true, true);
    mSwitched = !mSwitched;
}
