#pragma once

class ChemContentView;
class CompoundContentView;
class CSRMLContentView;
class MatchModel;
class MatchSide;
class QWidget;

// Matches a view just opened on one side of the match page against every
// view of the other side's tab, before the new view is shown, under the
// progress dialog on the page: a subgraph view also gets its subgraphs'
// names, a structure view its structures' names (copied by the match, or
// on their own while no subgraph view is open). GUI thread only.
class ViewMatcher
{
public:
    ViewMatcher(MatchModel& model, MatchSide& subgraphs, MatchSide& compounds, QWidget* page);

    // Each throws without leaving a record of the view in the model.
    void matchSubgraphView(ChemContentView& view);
    void matchCompoundView(ChemContentView& view);

private:
    void calculateMatches(CSRMLContentView* subgraphView, CompoundContentView* compoundView);

    MatchModel& mModel;
    MatchSide& mSubgraphs;
    MatchSide& mCompounds;
    QWidget* mPage;
};
