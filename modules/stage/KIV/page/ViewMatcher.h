#pragma once

#include <Talvo/SharedSource.h>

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
    // Fills the pair's record and the structures' label column; nothing
    // when either view is missing. The progress texts start with the views'
    // labels joined by " versus " and a line break.
    void calculate_matches(CSRMLContentView* subgraphView, CompoundContentView* compoundView);
    // Copies every structure's name into the source's label column.
    void persist_compound_names(const Talvo::SharedSource& source);

    MatchModel& mModel;
    MatchSide& mSubgraphs;
    MatchSide& mCompounds;
    QWidget* mPage;
};
