#pragma once

#include "model/LabelKey.h"
#include "model/MatchModel.h"
#include "model/MatchProgress.h"

#include <Graphics/Component.h>
#include <Talvo/SharedSource.h>

#include <QString>

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

class ChemContentView;
class Action;
class Content;
class KIVFilterPatternWidget;
class KIVFilterWidget;
class KIVStatusWidget;
class TabContent;

namespace Graphics {
class CSRMLHitNumberDrawer;
class CSRMLLabelDrawer;
} // namespace Graphics

// One side of the match page: its tab with the views of one kind of file,
// the current view, the side's filter, pattern and status frames, and the
// hit-number and label drawers that every view of the side draws through,
// each bound to the side's state in the match model: the current source
// with its keys, the filter entry and pattern, the selection and highlight
// sets live there under the side's name, and the model orders the steps of
// every update. What the two sides do differently is the side's Traits.
// The side knows nothing of the page: MatchSideTraits makes the frames and
// the views bound to the page's slots and puts the copy overlay on a new
// view, and MatchSides shows the model's steps on both sides.
//
// A current source counts as present while the current view is set and
// the source is held. GUI thread only.
class MatchSide
{
public:
    struct Traits
    {
        MatchModel::Side side;
        // The side's name in the frames' and the dialogs' texts.
        QString name;
        // The grid's note while the filter hides every record.
        QString filteredEmptyNote;
        // Components of a view's drawer list 0 that the side's own replace.
        std::vector<std::string> replacedDrawers;
        // The page's save actions for this side.
        std::vector<Action*> saveActions;
        // A new view of the side in the tab, its selection changes bound to
        // the page; the side's view of a content, or null.
        std::function<ChemContentView*(TabContent*)> makeView;
        std::function<ChemContentView*(Content*)> viewOf;
        // Puts the copy overlay on a view once it is in the tab.
        std::function<void(ChemContentView&)> addCopyOverlay;
        // Shared components: the highlighter goes first in list 0 of every
        // view's drawer, the hydrogen rule (when set) becomes attribute 1.
        Graphics::SharedComponent highlighter;
        Graphics::SharedComponent hydrogenRule;
        // The name and the text of the record at a position; the source is
        // null without a current source.
        std::function<std::string(const Talvo::Source*, int, LabelKey)> label;
        std::function<std::string(const Talvo::Source*, int)> text;
    };

    // The side's frames, bound to the page's slots.
    struct Frames
    {
        KIVFilterPatternWidget* pattern;
        KIVFilterWidget* filter;
        KIVStatusWidget* status;
    };

    // Puts the side's frames below the tab's pages (pattern, filter,
    // status), the filter frame showing the model's entry and the model
    // following the pattern frame's text, and builds its drawers.
    MatchSide(TabContent* tab, MatchModel& model, Traits traits, Frames frames);
    ~MatchSide();

    MatchSide(const MatchSide&) = delete;
    MatchSide& operator=(const MatchSide&) = delete;

    MatchModel::Side side() const { return mTraits.side; }
    const QString& name() const { return mTraits.name; }
    TabContent* tab() const { return mTab; }
    ChemContentView* view() const { return mView; }
    // The model's source of the side (also while a removed view's source
    // is held).
    const Talvo::SharedSource& source() const { return mModel.heldSource(side()); }
    // The current view's source as the key of its match records; null
    // without a current view (also while a removed view's source is held).
    Talvo::SharedSource matchKey() const { return mModel.matchKey(side()); }
    LabelKey labelKey() const { return mModel.labelKey(side()); }
    KIVFilterWidget* filterFrame() const { return mFilter; }
    KIVFilterPatternWidget* patternFrame() const { return mPattern; }
    KIVStatusWidget* statusFrame() const { return mStatus; }
    const MatchModel::IdSet& selected() const { return mModel.selected(side()); }
    const MatchModel::IdSet& highlighted() const { return mModel.highlighted(side()); }

    bool sourceValid() const { return mModel.currentSource(side()) != nullptr; }
    // The side's filter entry (the model's, which the filter frame shows),
    // and whether it filters by selection.
    FilterEntry filterEntry() const { return mModel.entry(side()); }
    bool filtersBySelection() const { return mModel.filtersBySelection(side()); }

    // Opens an existing file in a new view of the side: dressed with the
    // side's components, matched by `match` (which leaves no record of the
    // view when it throws), then added to the tab, which makes it current.
    // A path that is no file does nothing; a file without records, or one
    // whose matching throws (reported in the error box), leaves no view.
    // Returns the new view or null. The user's input is refused from the
    // open's first instant to its end, also what came before a progress
    // dialog showed, and never reaches the page afterwards.
    ChemContentView* open(const QString& path, const std::function<void(ChemContentView&)>& match);

    // The tab's current view of the side becomes the side's (null without
    // one); the pattern frame follows. Returns its source (null without).
    Talvo::SharedSource takeCurrentView();
    // The content as a view of the side, or null.
    ChemContentView* viewOf(Content* content) const { return mTraits.viewOf(content); }
    // Forgets the view when it is the current one; true then.
    bool dropView(const Content* view);

    // What the side shows of the model's steps: the pattern of the label
    // drawer and the redrawn view after a filter, the filter frame's entry
    // (without its signal), the record's counts in the hit-number drawer
    // (null: none), the status line with the enabled state of the side's
    // selection and save actions, the view redrawn.
    void showFilter();
    void showEntry();
    void bindCounts(const KIVMatches* current);
    void showStatus();
    void redraw() const;

    // The name and the text of the record at a position of the current view.
    std::string label(int position) const;
    std::string text(int position) const;

private:
    void dress(ChemContentView& view) const;
    ChemContentView* openGuarded(
        const QString& path, const std::function<void(ChemContentView&)>& match);

    TabContent* mTab;
    MatchModel& mModel;
    Traits mTraits;
    ChemContentView* mView = nullptr;
    KIVFilterPatternWidget* mPattern = nullptr;
    KIVFilterWidget* mFilter = nullptr;
    KIVStatusWidget* mStatus = nullptr;
    boost::shared_ptr<Graphics::CSRMLHitNumberDrawer> mHitNumbers;
    boost::shared_ptr<Graphics::CSRMLLabelDrawer> mLabels;
};
