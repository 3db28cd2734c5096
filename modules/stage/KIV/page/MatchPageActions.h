#pragma once

class Action;
class SplitContent;
class TabContent;

// The match page's actions and the controllers that show them: the saving
// actions and the start page's entries on the page, the selection actions
// of each tab with their bar buttons, each tab's plus button and the
// button it shows without a view, the start page's "open" entries bound to
// the plus buttons' file dialogs, and the file open actions of the two
// tabs. Each trigger goes to the page's slot of the window's protocol
// (slot_save_compounds, open_example, slot_select_all_subgraphs, ...).
class MatchPageActions
{
public:
    // The actions of the page and of its tabs, in the order the start menu
    // and the tabs' bars list them; the save and selection actions start
    // disabled, the start page's entries are offered while another page is
    // active.
    static void buildActions(SplitContent& page, TabContent& subgraphTab, TabContent& compoundTab);
    // The bar buttons, the plus buttons, the buttons shown without a view,
    // the start page's "open" entries and the two file open actions.
    static void buildControllers(
        SplitContent& page, TabContent& subgraphTab, TabContent& compoundTab);

    // The page's save action of the category, or null.
    static Action* saveAction(const SplitContent& page, const char* category);
};
