#pragma once

#include "model/MatchModel.h"
#include "model/MatchProgress.h"
#include "page/MatchSide.h"

#include <functional>
#include <memory>

class Content;
class MatchHighlighters;
class QWidget;

// The two sides of the match page as the match model's display: each step
// of an update that the model orders is shown here on the side it names
// (the frames, the views and the drawers of its MatchSide) and in the
// shared highlight components, and the page's slots reach the model
// through here with what the widgets tell (the current views, the progress
// of a long selection). It also keeps the place of the two selection
// filter frames. GUI thread only.
class MatchSides : private MatchModel::Display
{
public:
    // The page is the parent of the selection's progress dialog. The
    // model's steps go here until this goes.
    MatchSides(MatchModel& model, MatchHighlighters& highlighters,
        std::unique_ptr<MatchSide> subgraphs, std::unique_ptr<MatchSide> compounds, QWidget* page);
    ~MatchSides() override;

    MatchSides(const MatchSides&) = delete;
    MatchSides& operator=(const MatchSides&) = delete;

    MatchSide& subgraphs() { return *mSubgraphs; }
    MatchSide& compounds() { return *mCompounds; }
    const MatchSide& subgraphs() const { return *mSubgraphs; }
    const MatchSide& compounds() const { return *mCompounds; }
    MatchSide& side(MatchModel::Side side);

    // The side's current view changed: the filter frames follow, then the
    // model activates its source.
    void activate(MatchSide& side);
    // A view left the side's tab: unbind it when it was current, drop its
    // records.
    void removed(MatchSide& side, Content* content);

    // A selection slot of the side, run by the model. With the sides
    // holding LargeSelection records or more together, this runs under the
    // progress dialog, which keeps the user's input from the page, the
    // window repainting meanwhile.
    void select(MatchSide& side, MatchModel::Selection selection);
    // Records of both sides from which a selection may take a second.
    static constexpr unsigned LargeSelection = 200000;
    // The side's name pattern was edited: the model takes the frame's text.
    // The user chose an entry in the side's filter frame: the model takes
    // it. Both run under the progress dialog as select() does.
    void patternChanged(MatchSide& side);
    void chooseEntry(MatchSide& side, FilterEntry entry);

    // MatchHighlighters::updateSubgraphKeys for the current subgraphs; the
    // refresh tells a failure in the error box.
    void updateSubgraphKeys(bool fresh);
    void refreshSubgraphKeys(bool fresh);

    // Moves both selection filter frames to the other tab.
    void switchFilters();
    bool filtersSwitched() const { return mSwitched; }

private:
    // Runs step, with the sides holding LargeSelection records or more
    // together under the progress dialog (its title and text, steps its
    // maximum), else without one.
    void underProgress(const QString& title, const QString& label, int steps,
        const std::function<void(MatchProgress*)>& step);

    // The model's steps.
    void bindRecord() override;
    void followSource(MatchModel::Side side) override;
    void showHighlight() override;
    void showFilter(MatchModel::Side side) override;
    void redraw(MatchModel::Side side) override;
    void showEntry(MatchModel::Side side) override;
    void showStatus() override;

    MatchModel& mModel;
    MatchHighlighters& mHighlighters;
    std::unique_ptr<MatchSide> mSubgraphs;
    std::unique_ptr<MatchSide> mCompounds;
    QWidget* mPage;
    // Where a long step lets the window repaint; empty unless a progress
    // dialog is up.
    MatchProgress::Idle mIdle;
    bool mSwitched = false;
};
