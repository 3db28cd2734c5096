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
// the current view with its source and its "SELECTED" and "LABEL" keys, the
// side's filter, pattern and status frames, and the hit-number and label
// drawers that every view of the side draws through. The filter entry and
// the selection and highlight sets live in the match model under the
// side's name; what the two sides do differently is the side's Traits.
// The side knows nothing of the page: MatchSideTraits makes the frames and
// the views bound to the page's slots and puts the copy overlay on a new
// view, and MatchSides carries a change on one side over to the other.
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
        // The filter frame's entry at construction.
        FilterEntry startEntry;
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

    // How a selection slot changes the "SELECTED" column: all records, none,
    // the shown ones flipped, or not at all (the grid changed it).
    enum Selection { SelectAll, SelectNone, SelectInvert, SelectedInGrid };

    // Puts the side's frames below the tab's pages (pattern, filter,
    // status) and builds its drawers.
    MatchSide(TabContent* tab, MatchModel& model, Traits traits, Frames frames);
    ~MatchSide();

    MatchSide(const MatchSide&) = delete;
    MatchSide& operator=(const MatchSide&) = delete;

    MatchModel::Side side() const { return mTraits.side; }
    const QString& name() const { return mTraits.name; }
    TabContent* tab() const { return mTab; }
    ChemContentView* view() const { return mView; }
    const Talvo::SharedSource& source() const { return mSource; }
    // The current source while it counts as present (sourceValid), else
    // null.
    const Talvo::Source* currentSource() const { return sourceValid() ? mSource.get() : nullptr; }
    // The current view's source as the key of its match records; null
    // without a current view (also while a removed view's source is held).
    Talvo::SharedSource matchKey() const { return mView ? mSource : Talvo::SharedSource(); }
    LabelKey labelKey() const { return mLabelKey; }
    void setLabelKey(LabelKey key) { mLabelKey = key; }
    KIVFilterWidget* filterFrame() const { return mFilter; }
    KIVFilterPatternWidget* patternFrame() const { return mPattern; }
    KIVStatusWidget* statusFrame() const { return mStatus; }
    const MatchModel::IdSet& selected() const { return mModel.selected(mTraits.side); }
    const MatchModel::IdSet& highlighted() const { return mModel.highlighted(mTraits.side); }

    bool sourceValid() const;
    // The side's filter entry (the model's, which the filter frame shows),
    // and whether it filters by selection.
    FilterEntry filterEntry() const;
    // The user chose the entry in the filter frame.
    void setFilterEntry(FilterEntry entry);
    bool filtersBySelection() const;
    // "No Filter", without a signal of the frame.
    void resetFilter();

    // Opens an existing file in a new view of the side: dressed with the
    // side's components, matched by `match` (which leaves no record of the
    // view when it throws), then added to the tab, which makes it current.
    // A path that is no file does nothing; a file without records, or one
    // whose matching throws (reported in the error box), leaves no view.
    // Returns the new view or null. The user's input is refused from the
    // open's first instant to its end, also what came before a progress
    // dialog showed, and never reaches the page afterwards.
    ChemContentView* open(const QString& path, const std::function<void(ChemContentView&)>& match);

    // The tab's current view of the side becomes the side's, with its source
    // and keys (null without one); the pattern frame follows.
    void takeCurrentView();
    // The content as a view of the side, or null.
    ChemContentView* viewOf(Content* content) const { return mTraits.viewOf(content); }
    // Forgets the view when it is the current one; true then.
    bool dropView(const Content* view);

    // The model's selection of the side := the records selected in the
    // current source; idle (when set) runs every some ten thousand records.
    void updateSelection(const MatchProgress::Idle& idle = {});
    // Changes the "SELECTED" column of the current source.
    void select(Selection selection);
    // Filters the current source by its pattern and entry and redraws.
    void updateFilter(const KIVMatches* current);
    // The hit-number drawer reads the side's counts of the record (null: none).
    void bindCounts(const KIVMatches* current);
    // The status line and the enabled state of the side's selection and
    // save actions.
    void updateStatus(const KIVMatches* current, bool otherValid);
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
    Talvo::SharedSource mSource;
    void* mSelectedKey = nullptr;
    LabelKey mLabelKey;
    KIVFilterPatternWidget* mPattern = nullptr;
    KIVFilterWidget* mFilter = nullptr;
    KIVStatusWidget* mStatus = nullptr;
    boost::shared_ptr<Graphics::CSRMLHitNumberDrawer> mHitNumbers;
    boost::shared_ptr<Graphics::CSRMLLabelDrawer> mLabels;
};
