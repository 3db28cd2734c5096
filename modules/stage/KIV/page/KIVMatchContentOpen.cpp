// Opening files into the two tabs, matching every new pair of views, and
// following which view of each tab is current.
#include "page/KIVMatchContent.h"

#include "page/CSRMLContentView.h"
#include "page/KIVActionVocabulary.h"
#include "widgets/KIVFilterWidget.h"
#include "page/MatchCalculationDialogs.h"
#include "page/MatchSide.h"

#include <ZOF/ActionVocabulary.h>
#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Contents/TabContent.h>
#include <ZOF/FileOpenAction.h>

#include <Talvo/Source.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <exception>
#include <vector>

namespace {

// Collects the tab's children that are views of the given kind; any other children are skipped.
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

void KIVMatchContent::calculateMatches(
    CSRMLContentView* subgraphView, CompoundContentView* compoundView)
{
    // Only a complete pair is calculated; with either view missing nothing happens.
    if (!subgraphView || !compoundView)
        return;
    // The base text names both views, for example "A versus B\n" for views labelled A and B.
    const QString base = subgraphView->contentLabel() + QStringLiteral(" versus ") +
        compoundView->contentLabel() + QStringLiteral("\n");
    mModel.calculate(subgraphView->source(), compoundView->source(), base, mCompound->labelKey(),
        progressDialogOn(this));
}

void KIVMatchContent::matchSubgraphView(CSRMLContentView& view)
{
    try {
        // A new subgraph view is paired with every open structure view; with none open, no matches
        // are calculated and only its labels are written.
        for (CompoundContentView* other : viewsOf<CompoundContentView>(mCompoundTab))
            calculateMatches(&view, other);
        MatchModel::writeSubgraphLabels(*view.source(), windowRepaints());
    } catch (...) {
        mModel.forget(MatchModel::SubgraphSide, view.source().get());
        throw;
    }
}

void KIVMatchContent::matchCompoundView(CompoundContentView& view)
{
    // The label key is reset to the column key before the structures are named or matched.
    mCompound->setLabelKey(LabelKey::column());
    try {
        const std::vector<CSRMLContentView*> subgraphViews =
            viewsOf<CSRMLContentView>(mSubgraphTab);
        // With no subgraph file open, there is nothing to match, but the structures are still
        // named under the label key.
        if (subgraphViews.empty())
            MatchModel::nameCompounds(view.source(), mCompound->labelKey(), progressDialogOn(this));
        for (CSRMLContentView* other : subgraphViews)
            calculateMatches(other, &view);
    } catch (...) {
        mModel.forget(MatchModel::CompoundSide, view.source().get());
        throw;
    }
}

void KIVMatchContent::openCSRMLFile(const QString& path)
{
    // The subgraph side opens CSRML views, so the cast holds for the view it passes.
    mSubgraph->open(path,
        [this](ChemContentView& view) { matchSubgraphView(static_cast<CSRMLContentView&>(view)); });
}

void KIVMatchContent::openCompFile(const QString& path)
{
    mCompound->open(path, [this](ChemContentView& view) {
        matchCompoundView(static_cast<CompoundContentView&>(view));
    });
}

void KIVMatchContent::activate(MatchSide& side)
{
    // The side takes its tab's current view first. The filter frames are then enabled only while
    // both sides have a view.
    side.takeCurrentView();
    const bool both = mSubgraph->view() && mCompound->view();
    mSubgraph->filterFrame()->setEnabled(both);
    mCompound->filterFrame()->setEnabled(both);

    // The current pair's record is bound first, so that the selection, highlight and filters below
    // work on the new pair.
    updateContext();
    updateSelection(side);
    side.followSource();
    updateHighlight();
    // Each side is filtered by the other's selection, so the filters of both sides are redone.
    updateFilter(side);
    updateFilter(other(side));
    updateStatus();
}

void KIVMatchContent::csrmlContentActivated(Content*)
{
    activate(*mSubgraph);
}

void KIVMatchContent::compContentActivated(Content*)
{
    activate(*mCompound);
}

void KIVMatchContent::removed(MatchSide& side, Content* content)
{
    // The tab activates the next page afterwards; until then no component
    // may read the record that goes now.
    if (side.dropView(content))
        updateContext();
}

void KIVMatchContent::csrmlContentRemoved(Content* content)
{
    // Only views of the side's kind are handled; other children of the tab are ignored.
    if (auto* view = dynamic_cast<CSRMLContentView*>(content)) {
        removed(*mSubgraph, content);
        // The model forgets the source after the components are unbound from its record.
        mModel.forget(MatchModel::SubgraphSide, view->source().get());
    }
}

void KIVMatchContent::compContentRemoved(Content* content)
{
    if (auto* view = dynamic_cast<CompoundContentView*>(content)) {
        removed(*mCompound, content);
        mModel.forget(MatchModel::CompoundSide, view->source().get());
    }
}

namespace {

QString firstLocalFile(const QMimeData* data)
{
    // A drop without a URI list gives an empty path, and so does a first URL that is not a local
    // file.
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")))
        return QString();
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}

bool accepts(const Content* page, const char* category, const QString& path)
{
    const auto* open = dynamic_cast<const FileOpenAction*>(page->action(
        QString::fromLatin1(ActionType::FILE_OPEN_ACTION), QString::fromLatin1(category), false));
    return open && open->canHandleSuffix(QFileInfo(path).suffix());
}

} // namespace

void KIVMatchContent::dragEnterEvent(QDragEnterEvent* event)
{
    const QString path = firstLocalFile(event->mimeData());
    // The drag is taken when either the subgraph action or the structure action handles the
    // suffix.
    if (!path.isEmpty() &&
        (accepts(this, KIVActionCategory::CSRML, path) ||
            accepts(this, KIVActionCategory::COMP, path)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void KIVMatchContent::dragMoveEvent(QDragMoveEvent* event)
{
    QWidget::dragMoveEvent(event);
}

void KIVMatchContent::dropEvent(QDropEvent* event)
{
    const QString path = firstLocalFile(event->mimeData());
    if (path.isEmpty())
        return;
    // The CSRML action is asked first, so a suffix that both accept opens in the subgraph tab.
    if (accepts(this, KIVActionCategory::CSRML, path))
        openCSRMLFile(path);
    else if (accepts(this, KIVActionCategory::COMP, path))
        openCompFile(path);
    // The drop is accepted even when neither action takes the file and nothing was opened.
    event->acceptProposedAction();
}
