#pragma once

#include "model/FilterEntry.h"
#include "model/KIVMatches.h"
#include "model/MatchProgress.h"
#include "page/MatchSide.h"

#include <memory>

class Content;
class MatchHighlighters;
class MatchModel;
class QWidget;

// The two sides of the match page and what ties them: the current pair's
// record, the highlight and the order in which a change on one side
// reaches the other (its selection, its filter entry and pattern, its
// current view), and the place of the two selection filter frames. Every
// step of the page's slots on both sides goes through here; what one side
// does alone is its MatchSide's. GUI thread only.
class MatchSides
{
public:
    // The page is the parent of the selection's progress dialog.
    MatchSides(MatchModel& model, MatchHighlighters& highlighters,
        std::unique_ptr<MatchSide> subgraphs, std::unique_ptr<MatchSide> compounds, QWidget* page);
    ~MatchSides();

    MatchSides(const MatchSides&) = delete;
    MatchSides& operator=(const MatchSides&) = delete;

    MatchSide& subgraphs() { return *mSubgraphs; }
    MatchSide& compounds() { return *mCompounds; }
    const MatchSide& subgraphs() const { return *mSubgraphs; }
    const MatchSide& compounds() const { return *mCompounds; }
    MatchSide& other(const MatchSide& side);

    // The current pair's record, or null without both current views.
    const KIVMatches* currentMatches() const;

    // The side's current view changed: bind, select, highlight, filter.
    void activate(MatchSide& side);
    // A view left the side's tab: unbind it when it was current, drop its
    // records.
    void removed(MatchSide& side, Content* content);

    // A selection slot of the side: the side's "SELECTED" column changed
    // as told, then the selection, the highlight, the redraws, the other
    // side's filter and the status follow. With the sides holding
    // LargeSelection records or more together, this runs under the
    // progress dialog, which keeps the user's input from the page, the
    // window repainting meanwhile.
    void select(MatchSide& side, MatchSide::Selection selection);
    // Records of both sides from which a selection may take a second.
    static constexpr unsigned LargeSelection = 200000;
    // A filter entry of the side was chosen: at most one side is filtered
    // by selection at a time.
    void filterChanged(MatchSide& side, FilterEntry entry);
    // The side's name pattern was edited.
    void patternChanged(MatchSide& side);

    // The side filtered by its pattern and entry under the current pair.
    void updateFilter(MatchSide& side);
    // The highlight sets from the selections, drawn.
    void updateHighlight();
    // The current pair's record bound to the components that read it.
    void updateContext();
    // The status lines and the enabled state of both sides' actions.
    void updateStatus();
    // MatchHighlighters::updateSubgraphKeys for the current subgraphs; the
    // refresh tells a failure in the error box.
    void updateSubgraphKeys(bool fresh);
    void refreshSubgraphKeys(bool fresh);

    // Moves both selection filter frames to the other tab.
    void switchFilters();
    bool filtersSwitched() const { return mSwitched; }

private:
    // The components that follow the side's current source get it.
    void followSource(const MatchSide& side);
    void selectAndFollow(MatchSide& side, MatchSide::Selection selection, MatchProgress* progress);
    // The current subgraph source while it counts as present, else null.
    Talvo::SharedSource currentSubgraphs() const;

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
