#pragma once

#include "KIVMatches.h"

#include "Contents/SplitContent.h"

#include <Talvo/PropertyKey.h>
#include <Talvo/SharedSource.h>

#include <QColor>
#include <QString>

#include <boost/shared_ptr.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

class Action;
class CompoundContentView;
class CSRMLContentView;
class KIVFilterPatternWidget;
class KIVFilterWidget;
class KIVStatusWidget;
class TabContent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace Graphics {
class CSRMLCompoundHighlighter2;
class CSRMLHitNumberDrawer;
class CSRMLLabelDrawer;
class CSRMLSpecialHydrogenVisible2;
class CSRMLSubgraphHighlighter;
} // namespace Graphics

// The subgraph match page: subgraph files in the left tab, structure files
// in the right one. Every pair of a subgraph view and a structure view has
// a match record; the current pair's record filters and highlights each
// side by the selection of the other. Selection, match and highlight sets
// hold record ids of the sources, never positions in a filtered view.
//
// The sources are split by what they do: construction and status
// (KIVMatchContent.cpp), opening and matching (KIVMatchContentOpen.cpp),
// selection and filters (KIVMatchContentSelect.cpp), highlighting and the
// components' bindings (KIVMatchContentHighlight.cpp), saving, copying and
// the start page's entries (KIVMatchContentSave.cpp).
class KIVMatchContent : public SplitContent
{
    Q_OBJECT

public:
    using Matches = KIVMatches;
    using IdSet = std::set<unsigned int>;
    using SubgraphKeys = std::map<unsigned int, Talvo::PropertyKey>;
    using MatchMap = std::map<CSRMLContentView*, std::map<CompoundContentView*, Matches>>;

    explicit KIVMatchContent(QWidget* parent = nullptr);
    ~KIVMatchContent() override;

    // The status lines and the enabled state of the selection and save
    // actions.
    void updateStatus();

    // The per-subgraph keys of the matched atom groups, for the structure
    // highlighter and the hydrogen rule.
    void updateSubgraphKeys();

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

    // What the page shows and holds, for its slots and for tests.
    TabContent* subgraphTab() const { return mSubgraphTab; }
    TabContent* compoundTab() const { return mCompoundTab; }
    CSRMLContentView* currentSubgraphView() const { return mCurrentSubgraphView; }
    CompoundContentView* currentCompoundView() const { return mCurrentCompoundView; }
    const Talvo::SharedSource& currentSubgraphSource() const { return mCurrentSubgraphSource; }
    const Talvo::SharedSource& currentCompoundSource() const { return mCurrentCompoundSource; }
    const MatchMap& matches() const { return mMatches; }
    const std::vector<QColor>& colors() const { return mColors; }
    const IdSet& selectedSubgraphs() const { return mSelectedSubgraphs; }
    const IdSet& selectedCompounds() const { return mSelectedCompounds; }
    const IdSet& highlightedSubgraphs() const { return mHighlightedSubgraphs; }
    const IdSet& highlightedCompounds() const { return mHighlightedCompounds; }
    const SubgraphKeys& subgraphKeys() const { return mSubgraphKeys; }
    KIVFilterWidget* subgraphFilterFrame() const { return mSubgraphFilter; }
    KIVFilterWidget* compoundFilterFrame() const { return mCompoundFilter; }
    KIVFilterPatternWidget* subgraphPatternFrame() const { return mSubgraphPattern; }
    KIVFilterPatternWidget* compoundPatternFrame() const { return mCompoundPattern; }
    KIVStatusWidget* subgraphStatusFrame() const { return mSubgraphStatus; }
    KIVStatusWidget* compoundStatusFrame() const { return mCompoundStatus; }
    bool filtersSwitched() const { return mSwitched; }
    const boost::shared_ptr<Graphics::CSRMLSubgraphHighlighter>& subgraphHighlighter() const
    {
        return mSubgraphHighlighter;
    }
    const boost::shared_ptr<Graphics::CSRMLCompoundHighlighter2>& compoundHighlighter() const
    {
        return mCompoundHighlighter;
    }
    const boost::shared_ptr<Graphics::CSRMLSpecialHydrogenVisible2>& hydrogenRule() const
    {
        return mHydrogenRule;
    }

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
    void buildFrames();
    void buildComponents();
    // Files a trigger adapter for the slot when this page has it.
    void bindTrigger(Action* action, const char* slot);
    void updateSideStatus(bool subgraphSide);
    // The tab's current view of one side becomes the page's, with its source
    // and its "SELECTED" and "LABEL" keys (all null without such a view);
    // the filter frames follow whether both sides have a view, the side's
    // pattern frame whether it has one.
    void takeCurrentView(bool subgraphSide);
    // The current pair's record, or null without both current views.
    Matches* currentMatches();
    // A selection change on one side: highlight and redraw both sides.
    void selectionChanged(bool subgraphSide, bool redrawOwnView);
    void calculateMatches(CSRMLContentView* subgraphView, CompoundContentView* compoundView);
    void writeSubgraphLabels(const Talvo::SharedSource& source);
    void saveLabels(bool subgraphSide);

    TabContent* mSubgraphTab;
    TabContent* mCompoundTab;
    MatchMap mMatches;
    std::vector<QColor> mColors;

    boost::shared_ptr<Graphics::CSRMLSubgraphHighlighter> mSubgraphHighlighter;
    boost::shared_ptr<Graphics::CSRMLCompoundHighlighter2> mCompoundHighlighter;
    boost::shared_ptr<Graphics::CSRMLSpecialHydrogenVisible2> mHydrogenRule;
    boost::shared_ptr<Graphics::CSRMLHitNumberDrawer> mSubgraphHitNumbers;
    boost::shared_ptr<Graphics::CSRMLHitNumberDrawer> mCompoundHitNumbers;
    boost::shared_ptr<Graphics::CSRMLLabelDrawer> mCompoundLabels;
    boost::shared_ptr<Graphics::CSRMLLabelDrawer> mSubgraphLabels;

    CSRMLContentView* mCurrentSubgraphView;
    CompoundContentView* mCurrentCompoundView;
    Talvo::SharedSource mCurrentSubgraphSource;
    Talvo::SharedSource mCurrentCompoundSource;

    void* mCompoundSelectedKey;
    void* mSubgraphSelectedKey;
    void* mCompoundLabelKey;
    void* mSubgraphLabelKey;

    IdSet mHighlightedSubgraphs;
    IdSet mHighlightedCompounds;
    SubgraphKeys mSubgraphKeys;

    KIVFilterWidget* mSubgraphFilter;
    KIVFilterWidget* mCompoundFilter;
    KIVFilterPatternWidget* mSubgraphPattern;
    KIVFilterPatternWidget* mCompoundPattern;
    KIVStatusWidget* mSubgraphStatus;
    KIVStatusWidget* mCompoundStatus;

    IdSet mSelectedSubgraphs;
    IdSet mSelectedCompounds;

    bool mSwitched;
};
