#pragma once

#include "model/KIVMatches.h"
#include "model/MatchModel.h"

#include <ZOF/Contents/SplitContent.h>

#include <QColor>
#include <QString>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

class Action;
class ChemContentView;
class CompoundContentView;
class CSRMLContentView;
class MatchSide;
class TabContent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace Graphics {
class CSRMLCompoundHighlighter2;
class CSRMLSpecialHydrogenVisible2;
class CSRMLSubgraphHighlighter;
} // namespace Graphics

// The subgraph match page: subgraph files in the left tab, structure files
// in the right one. Every pair of a subgraph view and a structure view has
// a match record; the current pair's record filters and highlights each
// side by the selection of the other. Selection, match and highlight sets
// hold record ids of the sources, never positions in a filtered view.
//
// The page is two sides (MatchSide: a tab, its current view and source,
// its frames and drawers) and a match model without widgets (MatchModel:
// the records, the selection and highlight sets, the filters). Each slot is
// a short call into a side or the model. The sources are split by what
// they do: construction and status (KIVMatchContent.cpp), opening and
// matching (KIVMatchContentOpen.cpp), selection and filters
// (KIVMatchContentSelect.cpp), highlighting and the components' bindings
// (KIVMatchContentHighlight.cpp), saving, copying and the start page's
// entries (KIVMatchContentSave.cpp).
class KIVMatchContent : public SplitContent
{
    Q_OBJECT

public:
    using Matches = KIVMatches;
    using IdSet = MatchModel::IdSet;
    using SubgraphKeys = MatchModel::SubgraphKeys;
    using MatchMap = MatchModel::MatchMap;

    explicit KIVMatchContent(QWidget* parent = nullptr);
    ~KIVMatchContent() override;

    // The status lines and the enabled state of the selection and save
    // actions.
    void updateStatus();

    // The keys of the matched atom groups of the highlighted subgraphs, for
    // the structure highlighter and the hydrogen rule: only those are drawn,
    // and a key is made once per subgraph of the current file, when the
    // subgraph is first highlighted (every key stays with the property
    // manager for good). With fresh, the keys of an earlier file go first.
    void updateSubgraphKeys(bool fresh = true);

    void updateSubgraphSelection();
    void updateCompoundSelection();
    void updateSubgraphFilter();
    void updateCompoundFilter();
    void updateHighlight();
    void updateContext();

    bool currentSubgraphSourceValid() const;
    bool currentCompoundSourceValid() const;
    bool subgraphsFilteredByCompoundSelection() const;
    bool compoundsFilteredBySubgraphSelection() const;

    // The name and the text of the record at a position of the current
    // structure or subgraph view, with the fallbacks of KIVSave.
    std::string getCompoundLabel(int position) const;
    std::string getSubgraphLabel(int position) const;
    std::string getCompoundText(int position) const;
    std::string getSubgraphText(int position) const;

    // The table of 1000 subgraph colours, the same in every page and run.
    static std::vector<QColor> colorTable();

    // The two sides and the model, for the page's helpers and for tests.
    const MatchSide& subgraphSide() const { return *mSubgraph; }
    const MatchSide& compoundSide() const { return *mCompound; }
    const MatchModel& model() const { return mModel; }
    // The current views as the kinds each side shows (null without one).
    CSRMLContentView* currentSubgraphView() const;
    CompoundContentView* currentCompoundView() const;
    const std::vector<QColor>& colors() const { return mColors; }
    bool filtersSwitched() const { return mSwitched; }

signals:
    void welcome_open_csrml_signal();
    void welcome_open_comp_signal();
    void welcome_open_csrml_example_signal(const QString& path);
    void welcome_open_comp_example_signal(const QString& path);

public slots:
    void openCSRMLFile(const QString& path);
    void openCompFile(const QString& path);
    void csrmlContentActivated(Content* content);
    void compContentActivated(Content* content);
    void csrmlContentRemoved(Content* content);
    void compContentRemoved(Content* content);

    void slot_select_all_subgraphs();
    void slot_select_non_subgraphs();
    void slot_select_inv_subgraphs();
    void slot_select_ext_subgraphs();
    void slot_select_all_compounds();
    void slot_select_non_compounds();
    void slot_select_inv_compounds();
    void slot_select_ext_compounds();

    void compound_filter_changed(int filter);
    void subgraph_filter_changed(int filter);
    void compound_pattern_changed(const QString& text);
    void subgraph_pattern_changed(const QString& text);

    // Moves both selection filter frames to the other tab.
    void switch_selection_filters();

    // The shown structures, in the format they were read in; the names of
    // the shown structures or subgraphs, one a line.
    void slot_save_compounds();
    void slot_save_compound_labels();
    void slot_save_subgraph_labels();
    // The copy overlay: entry 0 the record's text, 1 its name.
    void copy_compound(int entry, int index);
    void copy_subgraph(int entry, int index);
    // The start page's entries.
    void open_help();
    void open_example();
    void welcome_open_csrml();
    void welcome_open_comp();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildActions();
    void buildControllers();
    void buildComponents();
    // Both sides, with what tells them apart.
    void buildSides();
    // The page's save action of the category.
    Action* saveAction(const char* category) const;
    // Files a trigger adapter for the slot when this page has it.
    void bindTrigger(Action* action, const char* slot);
    MatchSide& other(const MatchSide& side);
    // The current pair's record, or null without both current views.
    const Matches* currentMatches() const;
    // The side's current view changed: bind, select, highlight, filter.
    void activate(MatchSide& side);
    // A removed view: unbind it when it was current, drop its records.
    void removed(MatchSide& side, Content* content);
    // The public members of one side (updateSubgraphSelection() or
    // updateCompoundSelection(), and so on), the road every slot takes: its
    // selection, its filter, its current source, the name and the text of
    // the record at a position.
    void updateSelection(const MatchSide& side);
    void updateFilter(const MatchSide& side);
    bool currentSourceValid(const MatchSide& side) const;
    std::string label(const MatchSide& side, int position) const;
    std::string text(const MatchSide& side, int position) const;
    // A selection slot of the side.
    void select(MatchSide& side, int selection);
    // A filter entry of the side was chosen: at most one side is filtered
    // by selection at a time.
    void filterChanged(MatchSide& side, FilterEntry entry);
    // The frame's pattern of the side was edited.
    void patternChanged(MatchSide& side);
    // Matches a new view against every view of the other tab; throws
    // without leaving a record of it.
    void matchSubgraphView(CSRMLContentView& view);
    void matchCompoundView(CompoundContentView& view);
    // updateSubgraphKeys(fresh); a failure is told in the error box and
    // leaves the structures filtered but not marked.
    void refreshSubgraphKeys(bool fresh = true);
    void calculateMatches(CSRMLContentView* subgraphView, CompoundContentView* compoundView);
    void saveLabels(const MatchSide& side);
    void copy(const MatchSide& side, int entry, int index);

    TabContent* mSubgraphTab;
    TabContent* mCompoundTab;
    MatchModel mModel;
    std::vector<QColor> mColors;

    boost::shared_ptr<Graphics::CSRMLSubgraphHighlighter> mSubgraphHighlighter;
    boost::shared_ptr<Graphics::CSRMLCompoundHighlighter2> mCompoundHighlighter;
    boost::shared_ptr<Graphics::CSRMLSpecialHydrogenVisible2> mHydrogenRule;

    std::unique_ptr<MatchSide> mSubgraph;
    std::unique_ptr<MatchSide> mCompound;

    bool mSwitched;
};
