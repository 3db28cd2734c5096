#pragma once

#include "page/MatchSide.h"

#include <functional>
#include <memory>

class SplitContent;
class MatchHighlighters;
class MatchModel;
class TabContent;

// The two sides of the match page as the page builds them: what tells the
// subgraph side and the structure side apart (their names, notes, drawers,
// save actions, views, copy overlays and record names), and their
// frames, bound to the page's slots of the window's protocol
// (subgraph_pattern_changed, subgraph_filter_changed,
// switch_selection_filters, copy_subgraph and their structure twins).
class MatchSideTraits
{
public:
    // What a side's views tell the page: the user changed the selection in
    // the grid.
    using SelectedInGrid = std::function<void()>;

    // Both sides, each in its tab with its frames below the pages. The
    // frames of both sides are made before either side puts its own in;
    // the page's save actions must exist.
    static std::pair<std::unique_ptr<MatchSide>, std::unique_ptr<MatchSide>> build(
        SplitContent& page, TabContent* subgraphTab, TabContent* compoundTab, MatchModel& model,
        const MatchHighlighters& highlighters, const SelectedInGrid& subgraphsSelected,
        const SelectedInGrid& compoundsSelected);

private:
    static MatchSide::Traits subgraphs(
        SplitContent& page, const MatchHighlighters& highlighters, const SelectedInGrid& selected);
    static MatchSide::Traits compounds(
        SplitContent& page, const MatchHighlighters& highlighters, const SelectedInGrid& selected);
};
