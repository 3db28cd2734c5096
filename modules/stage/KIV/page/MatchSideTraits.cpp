/*
 * Builds the match page's two sides. build makes each side's pattern, filter and status frames,
 * wired by slot name to the page, and fills a Traits for each through subgraphs and compounds
 * before constructing the sides. The two trait sets differ in view class, replaced drawers, save
 * actions, copy overlay entries and slot, and label and text functions; only the compound side
 * gets a hydrogen rule. The lambdas hold the page by reference, so the page must outlive both
 * sides and their views. The save actions are fetched from the page at build time, so the page's
 * actions must exist by then or null entries are stored.
 */
#include "page/MatchSideTraits.h"

#include "components/CSRMLCompoundHighlighter2.h"
#include "components/CSRMLSpecialHydrogenVisible2.h"
#include "components/CSRMLSubgraphHighlighter.h"
#include "page/CSRMLContentView.h"
#include "page/KIVActionVocabulary.h"
#include "page/KIVSave.h"
#include "page/MatchHighlighters.h"
#include "page/MatchPageActions.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"
#include "widgets/KIVStatusWidget.h"

#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Contents/SplitContent.h>
#include <ZOF/Contents/TabContent.h>

#include <QStringList>

namespace {

// The names of the two sides, as their frames, notes and status lines write
// them.
QString subgraphName()
{
    // Each name serves both as a side's own name and as the other side's name in the filter and
    // status frames.
    return QStringLiteral("Subgraph");
}

QString structureName()
{
    return QStringLiteral("Structure");
}

std::string subgraphLabel(const Talvo::Source* source, int position, LabelKey)
{
    // The label key is ignored here, so subgraph names do not change with it.
    return KIVSave::subgraphLabel(source, position);
}

// A new view of the kind in the tab, its grid's selection changes told.
template<class View>
ChemContentView* newView(
    TabContent* tab, SplitContent& page, const MatchSideTraits::SelectedInGrid& selected)
{
    auto* view = new View(tab);
    // The page is the connection's context, so the connection ends with the page; the callback is
    // copied into the lambda.
    QObject::connect(view, &ChemContentView::selectionChanged, &page, [selected] { selected(); });
    return view;
}

} // namespace

std::pair<std::unique_ptr<MatchSide>, std::unique_ptr<MatchSide>> MatchSideTraits::build(
    SplitContent& page, TabContent* subgraphTab, TabContent* compoundTab, MatchModel& model,
    const MatchHighlighters& highlighters, const SelectedInGrid& subgraphsSelected,
    const SelectedInGrid& compoundsSelected)
{
    // The frames call the page's slots.
    MatchSide::Frames subgraphFrames;
    MatchSide::Frames compoundFrames;
    // These slots are joined by their string names, so a renamed page slot fails only at run time,
    // with Qt's warning, not at compile time.
    subgraphFrames.pattern = new KIVFilterPatternWidget(
        subgraphTab, subgraphName(), &page, SLOT(subgraph_pattern_changed(QString)));
    compoundFrames.pattern = new KIVFilterPatternWidget(
        compoundTab, structureName(), &page, SLOT(compound_pattern_changed(QString)));
    // Both filter frames share one switch_selection_filters slot; each gets its own side's name
    // first, then the other side's.
    subgraphFrames.filter = new KIVFilterWidget(subgraphTab, subgraphName(), structureName(), &page,
        SLOT(subgraph_filter_changed(int)), SLOT(switch_selection_filters()));
    compoundFrames.filter = new KIVFilterWidget(compoundTab, structureName(), subgraphName(), &page,
        SLOT(compound_filter_changed(int)), SLOT(switch_selection_filters()));
    subgraphFrames.status = new KIVStatusWidget(subgraphTab, subgraphName(), structureName());
    compoundFrames.status = new KIVStatusWidget(compoundTab, structureName(), subgraphName());

    auto subgraphSide = std::make_unique<MatchSide>(
        subgraphTab, model, subgraphs(page, highlighters, subgraphsSelected), subgraphFrames);
    auto compoundSide = std::make_unique<MatchSide>(
        compoundTab, model, compounds(page, highlighters, compoundsSelected), compoundFrames);
    return {std::move(subgraphSide), std::move(compoundSide)};
}

MatchSide::Traits MatchSideTraits::subgraphs(
    SplitContent& page, const MatchHighlighters& highlighters, const SelectedInGrid& selected)
{
    MatchSide::Traits traits;
    traits.side = MatchModel::SubgraphSide;
    traits.name = subgraphName();
    traits.filteredEmptyNote = QStringLiteral("No subgraphs match the filter");
    // The label drawer writes the name; the default one would write it twice.
    traits.replacedDrawers = {"CompoundSelectionDrawer", "CompoundNameDrawer"};
    // The subgraph side has one save action and the compound side has two; showStatus enables all
    // of a side's actions together from canSave.
    traits.saveActions = {MatchPageActions::saveAction(page, KIVActionCategory::SUBGRAPH_LABELS)};
    traits.makeView = [&page, selected](TabContent* tab) {
        return newView<CSRMLContentView>(tab, page, selected);
    };
    // The sides are told apart only by view class: a content of the other class gives null.
    traits.viewOf = [](Content* content) -> ChemContentView* {
        return dynamic_cast<CSRMLContentView*>(content);
    };
    traits.addCopyOverlay = [&page](ChemContentView& view) {
        // The list order gives entry 0 for the record and 1 for its name, the numbering
        // MatchSaving::copy uses.
        view.addOverlayAction(QStringLiteral("qttalvo|chemgrid_copy.svg"),
            QStringLiteral("Copy to Clipboard"),
            QStringList{QStringLiteral("Copy Subgraph"), QStringLiteral("Copy Subgraph Name")},
            &page, SLOT(copy_subgraph(int, int)));
    };
    traits.highlighter = highlighters.subgraphHighlighter();
    traits.label = &subgraphLabel;
    traits.text = &KIVSave::subgraphText;
    return traits;
}

MatchSide::Traits MatchSideTraits::compounds(
    SplitContent& page, const MatchHighlighters& highlighters, const SelectedInGrid& selected)
{
    MatchSide::Traits traits;
    traits.side = MatchModel::CompoundSide;
    traits.name = structureName();
    traits.filteredEmptyNote = QStringLiteral("No structures match the filter");
    traits.replacedDrawers = {"CompoundNameDrawer"};
    traits.saveActions = {MatchPageActions::saveAction(page, KIVActionCategory::COMPOUNDS),
        MatchPageActions::saveAction(page, KIVActionCategory::COMPOUND_LABELS)};
    traits.makeView = [&page, selected](TabContent* tab) {
        return newView<CompoundContentView>(tab, page, selected);
    };
    traits.viewOf = [](Content* content) -> ChemContentView* {
        return dynamic_cast<CompoundContentView*>(content);
    };
    traits.addCopyOverlay = [&page](ChemContentView& view) {
        view.addOverlayAction(QStringLiteral("qttalvo|chemgrid_copy.svg"),
            QStringLiteral("Copy to Clipboard"),
            QStringList{QStringLiteral("Copy Structure"), QStringLiteral("Copy Structure Name")},
            &page, SLOT(copy_compound(int, int)));
    };
    traits.highlighter = highlighters.compoundHighlighter();
    // Only the compound side sets a hydrogen rule, so only its views get drawer attribute 1 from
    // dress.
    traits.hydrogenRule = highlighters.hydrogenRule();
    traits.label = &KIVSave::compoundLabel;
    traits.text = &KIVSave::compoundText;
    return traits;
}
