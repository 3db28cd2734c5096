#pragma once

#include "model/KIVMatches.h"
#include "model/MatchModel.h"
#include "page/MatchHighlighters.h"

#include <ZOF/Contents/SplitContent.h>

#include <QColor>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class CompoundContentView;
class CSRMLContentView;
class MatchSide;
class MatchSides;
class TabContent;
class ViewMatcher;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

// The subgraph match page: subgraph files in the left tab, structure files
// in the right one. Every pair of a subgraph view and a structure view has
// a match record; the current pair's record filters and highlights each
// side by the selection of the other. Selection, match and highlight sets
// hold record ids of the sources, never positions in a filtered view.
//
// The page is a thin view over the match session (MatchModel: the records,
// the current pair, each side's entry, pattern, keys, selection and
// highlight sets, the filters, the calculations and the order of every
// update) and its two sides (MatchSide: a tab, its current view, its
// frames and drawers bound to the model; MatchSides: the model's steps
// shown on both). Each slot is a short call into them. What the page
// builds is MatchPageActions' and MatchSideTraits', what it draws with
// MatchHighlighters', what a new view is matched with ViewMatcher's, and
// what it writes and opens MatchSaving's, HelpFiles' and FileDrop's.
class KIVMatchContent : public SplitContent
{
    Q_OBJECT

public:
    using Matches = KIVMatches;
    using IdSet = MatchModel::IdSet;
    using MatchMap = MatchModel::MatchMap;

    explicit KIVMatchContent(QWidget* parent = nullptr);
    ~KIVMatchContent() override;

    // The status lines and the enabled state of the selection and save
    // actions.
    void updateStatus();

    // The keys of the matched atom groups of the current subgraph file, for
    // the structure highlighter and the hydrogen rule (MatchHighlighters),
    // with the classes of the highlighted subgraphs found. With fresh, the
    // keys follow the current subgraph file.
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

    // The two sides and the model, for tests and the tutorial.
    const MatchSide& subgraphSide() const;
    const MatchSide& compoundSide() const;
    const MatchModel& model() const { return mModel; }
    // The current views as the kinds each side shows (null without one).
    CSRMLContentView* currentSubgraphView() const;
    CompoundContentView* currentCompoundView() const;
    // The table of 1000 subgraph colours, the same in every page and run.
    const std::vector<QColor>& colors() const { return mHighlighters.colors(); }
    bool filtersSwitched() const;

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
    MatchSide& subgraphs() const;
    MatchSide& compounds() const;

    TabContent* mSubgraphTab;
    TabContent* mCompoundTab;
    MatchModel mModel;
    MatchHighlighters mHighlighters;
    std::unique_ptr<MatchSides> mSides;
    std::unique_ptr<ViewMatcher> mMatcher;
};
