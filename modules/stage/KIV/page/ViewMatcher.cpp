/*
 * Runs the match calculation for a view newly opened on one side against every view of the other
 * side's tab. Progress dialogs for this work are parented to the page. A new structure view first
 * sets the compound side's label key to the column key. If no subgraph view is open, it copies the
 * structure names on its own. Both entry points make the model forget the new view's source when
 * anything throws, and then rethrow.
 */
#include "page/ViewMatcher.h"

#include "model/LabelKey.h"
#include "model/MatchModel.h"
#include "page/CSRMLContentView.h"
#include "page/MatchCalculationDialogs.h"
#include "page/MatchSide.h"

#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Contents/TabContent.h>

#include <Talvo/Source.h>

#include <vector>

namespace {

// Collects the tab's child contents whose dynamic type is View, in the tab's order; all others are
// skipped.
template<class View>
std::vector<View*> viewsOf(const TabContent* tab)
{
    std::vector<View*> views;
    for (Content* child : tab->childContents())
        if (auto* view = dynamic_cast<View*>(child))
            views.push_back(view);
    return views;
}

} // namespace

ViewMatcher::ViewMatcher(
    MatchModel& model, MatchSide& subgraphs, MatchSide& compounds, QWidget* page)
    : mModel(model), mSubgraphs(subgraphs), mCompounds(compounds), mPage(page)
{ }

void ViewMatcher::calculate_matches(
    CSRMLContentView* subgraphView, CompoundContentView* compoundView)
{
    if (!subgraphView || !compoundView)
        return;
    // The progress text base, for example "kiv_sample_csrml.xml versus structures.sdf\n".
    const QString base = subgraphView->contentLabel() + QStringLiteral(" versus ") +
        compoundView->contentLabel() + QStringLiteral("\n");
    mModel.calculate(subgraphView->source(), compoundView->source(), base,
        mModel.labelKey(MatchModel::CompoundSide), progressDialogOn(mPage));
}

void ViewMatcher::persist_compound_names(const Talvo::SharedSource& source)
{
    MatchModel::nameCompounds(
        source, mModel.labelKey(MatchModel::CompoundSide), progressDialogOn(mPage));
}

void ViewMatcher::matchSubgraphView(ChemContentView& opened)
{
    // Relies on the caller passing a CSRMLContentView; a static_cast does no check.
    auto& view = static_cast<CSRMLContentView&>(opened);
    try {
        for (CompoundContentView* other : viewsOf<CompoundContentView>(mCompounds.tab()))
            calculate_matches(&view, other);
        // Subgraph labels are written only after the matches against every structure view.
        MatchModel::writeSubgraphLabels(*view.source(), windowRepaints());
    } catch (...) {
        mModel.forget(MatchModel::SubgraphSide, view.source());
        throw;
    }
}

void ViewMatcher::matchCompoundView(ChemContentView& opened)
{
    auto& view = static_cast<CompoundContentView&>(opened);
    // The key is set before any calculation or name copy, so both use the column key.
    mModel.setLabelKey(MatchModel::CompoundSide, LabelKey::column());
    try {
        const std::vector<CSRMLContentView*> subgraphViews =
            viewsOf<CSRMLContentView>(mSubgraphs.tab());
        // With no subgraph view, no match would copy the names, so they are copied on their own.
        if (subgraphViews.empty())
            persist_compound_names(view.source());
        for (CSRMLContentView* other : subgraphViews)
            calculate_matches(other, &view);
    } catch (...) {
        mModel.forget(MatchModel::CompoundSide, view.source());
        throw;
    }
}
