// Opening files into the two tabs, matching every new pair of views, and
// following which view of each tab is current.
#include "KIVMatchContent.h"

#include "CSRMLCompoundHighlighter2.h"
#include "CSRMLContentView.h"
#include "CSRMLHitNumberDrawer.h"
#include "CSRMLLabelDrawer.h"
#include "CSRMLSpecialHydrogenVisible2.h"
#include "CSRMLSubgraphHighlighter.h"
#include "KIVActionVocabulary.h"
#include "KIVFilterPatternWidget.h"
#include "KIVFilterWidget.h"
#include "KIVMatchCalculation.h"
#include "SubgraphName.h"

#include "ActionVocabulary.h"
#include "Contents/CompoundContentView.h"
#include "Contents/TabContent.h"
#include "FileOpenAction.h"
#include "ZOF.h"

#include <CSRML/Subgraph.h>
#include <Graphics/Component.h>
#include <Graphics/CompoundDrawer.h>
#include <QtTalvo/ChemGridView.h>
#include <NexaBase/ExceptionBase.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <vector>

namespace {

// Only an existing regular file passes; missing paths and directories are rejected without a
// message.
bool isExistingFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// Erases the first component of that name from list 0.
void eraseFromList0(Graphics::Component& drawer, const std::string& name)
{
    // The list is scanned by index and the scan stops at the first match, so a second component
    // with the same name stays in place.
    for (unsigned i = 0; i < drawer.list_size(0); ++i) {
        Graphics::SharedComponent c = drawer.list_get(0, int(i));
        if (c && c->name() == name) {
            drawer.list_erase(0, int(i));
            return;
        }
    }
}

// The view's own open action gives way to the page's.
void deactivateOwnOpenAction(Content* view)
{
    // Only a FileOpenAction is switched off; a missing action, or one of another type, is left as
    // it is.
    if (auto* open = dynamic_cast<FileOpenAction*>(
            view->action(QString::fromLatin1(ActionType::FILE_OPEN_ACTION), false)))
        open->setActive(false);
}

// Collects the tab's child contents that are of the given view type, in child order. Children of
// any other type are skipped.
template<class View>
std::vector<View*> viewsOf(const TabContent* tab)
{
    std::vector<View*> views;
    for (Content* child : tab->childContents())
        if (auto* view = dynamic_cast<View*>(child))
            views.push_back(view);
    return views;
}

// Both the path and the exception text are HTML-escaped, because the message is built as rich text
// with a <br> break.
void reportFailure(const QString& path, const NexaBase::ExceptionBase& e)
{
    ZOF::showErrorMessage(QStringLiteral("KIV cannot match this file:<br>") + path.toHtmlEscaped(),
        QString::fromStdString(e.what()).toHtmlEscaped());
}

} // namespace

// Fills the record for one subgraph view and one compound view, stored under mMatches[subgraph
// view][compound view]. operator[] creates the entry on first use. A pair with a missing or empty
// view or source gets no entry. Exceptions from calculate_matches reach the caller.
void KIVMatchContent::calculateMatches(
    CSRMLContentView* subgraphView, CompoundContentView* compoundView)
{
    if (!subgraphView || !compoundView || !subgraphView->source() || !compoundView->source() ||
        subgraphView->source()->empty() || compoundView->source()->empty())
        return;
    calculate_matches(mMatches[subgraphView][compoundView], *subgraphView, *compoundView,
        mCompoundLabelKey, this);
}

void KIVMatchContent::writeSubgraphLabels(const Talvo::SharedSource& source)
{
    // Every record id gets its name, whatever filtered view the source has,
    // so that a name pattern finds a subgraph by the name its cell shows.
    void* key = Talvo::Source::getDataKey("LABEL");
    // The ids run up to and including maxURId, whatever filter is applied. An id with no Subgraph
    // behind it still gets a name, built by subgraphName from an empty nick.
    for (Talvo::URId id = 0; id <= source->maxURId(); ++id) {
        const Talvo::Source::Ref ref = source->getRefByURId(id);
        const boost::shared_ptr<CSRML::Subgraph> subgraph = ref.as<CSRML::Subgraph>();
        source->setDataByURId(id, key,
            NexaBase::ScalarAny<std::string>(
                subgraphName(subgraph ? subgraph->getNick() : std::string(), id)));
    }
}

// Opens a subgraph file into a new view, fits the page's shared components into the view's drawer,
// and matches the view against every open compound view. Only after that is the view added to the
// tab. On any failure the view is deleted and the tab stays unchanged.
void KIVMatchContent::openCSRMLFile(const QString& path)
{
    if (!isExistingFile(path))
        return;
    auto* view = new CSRMLContentView(mSubgraphTab);
    connect(view, SIGNAL(selectionChanged()), this, SLOT(slot_select_ext_subgraphs()));
    Graphics::SharedDrawer drawer = view->drawer();
    if (drawer) {
        eraseFromList0(*drawer, "CompoundSelectionDrawer");
        // The label drawer writes the name; the default one would write it twice.
        eraseFromList0(*drawer, "CompoundNameDrawer");
        // The highlighter goes to position 0, ahead of the drawer's remaining components. Hit
        // numbers and labels are appended at the end. These component objects are shared by every
        // subgraph view, and the activation slots set which source they read.
        drawer->list_insert(0, 0, mSubgraphHighlighter);
        drawer->list_add(0, mSubgraphHitNumbers);
        drawer->list_add(0, mSubgraphLabels);
        // The label stands above the drawing: keep its line free of atoms.
        if (auto root = boost::dynamic_pointer_cast<Graphics::CompoundDrawer>(drawer))
            root->setLineAbove(true);
    }
    deactivateOwnOpenAction(view);
    view->gridView()->setFilteredEmptyNote(QStringLiteral("No subgraphs match the filter"));
    view->openFile(path);
    // A file that fails to open or holds no records leaves no view behind and shows no message.
    if (!view->source() || view->source()->empty()) {
        delete view;
        return;
    }
    // Matching runs before addContent, so a failure here never leaves a partly built view in the
    // tab.
    try {
        for (CompoundContentView* other : viewsOf<CompoundContentView>(mCompoundTab))
            calculateMatches(view, other);
        writeSubgraphLabels(view->source());
    } catch (const NexaBase::ExceptionBase& e) {
        // Erasing by the subgraph view drops all of its pair records at once, including those
        // created before the exception.
        mMatches.erase(view);
        delete view;
        reportFailure(path, e);
        return;
    }
    mSubgraphTab->addContent(view);
    // SLOT puts a code character before the signature. copySlot + 1 skips that character so
    // indexOfSlot sees the bare normalized signature. The copy overlay is added only when this
    // object has the slot.
    const char* copySlot = SLOT(copy_subgraph(int, int));
    if (metaObject()->indexOfSlot(QMetaObject::normalizedSignature(copySlot + 1).constData()) >= 0)
        view->addOverlayAction(QStringLiteral("qttalvo|chemgrid_copy.svg"),
            QStringLiteral("Copy to Clipboard"),
            QStringList{QStringLiteral("Copy Subgraph"), QStringLiteral("Copy Subgraph Name")},
            this, copySlot);
}

// Mirrors openCSRMLFile for structures. The differences are that the hydrogen rule goes into
// attribute slot 1, the label key is recorded, and compound names are written at once when no
// subgraph file is open.
void KIVMatchContent::openCompFile(const QString& path)
{
    if (!isExistingFile(path))
        return;
    auto* view = new CompoundContentView(mCompoundTab);
    connect(view, SIGNAL(selectionChanged()), this, SLOT(slot_select_ext_compounds()));
    Graphics::SharedDrawer drawer = view->drawer();
    if (drawer) {
        eraseFromList0(*drawer, "CompoundNameDrawer");
        drawer->list_insert(0, 0, mCompoundHighlighter);
        drawer->list_add(0, mCompoundHitNumbers);
        drawer->attribute_set(1, mHydrogenRule);
        drawer->list_add(0, mCompoundLabels);
        // The label stands above the drawing: keep its line free of atoms.
        if (auto root = boost::dynamic_pointer_cast<Graphics::CompoundDrawer>(drawer))
            root->setLineAbove(true);
    }
    deactivateOwnOpenAction(view);
    view->gridView()->setFilteredEmptyNote(QStringLiteral("No structures match the filter"));
    view->openFile(path);
    if (!view->source() || view->source()->empty()) {
        delete view;
        return;
    }
    // The key is set before matching because both calculate_matches and persist_compound_names
    // take it.
    mCompoundLabelKey = Talvo::Source::getDataKey("LABEL");
    try {
        const std::vector<CSRMLContentView*> subgraphViews =
            viewsOf<CSRMLContentView>(mSubgraphTab);
        if (subgraphViews.empty())
            persist_compound_names(view->source(), mCompoundLabelKey, this);
        for (CSRMLContentView* other : subgraphViews)
            calculateMatches(other, view);
    } catch (const NexaBase::ExceptionBase& e) {
        // A compound view is the inner key, so the cleanup walks every subgraph view's map.
        for (auto& entry : mMatches)
            entry.second.erase(view);
        delete view;
        reportFailure(path, e);
        return;
    }
    mCompoundTab->addContent(view);
    const char* copySlot = SLOT(copy_compound(int, int));
    if (metaObject()->indexOfSlot(QMetaObject::normalizedSignature(copySlot + 1).constData()) >= 0)
        view->addOverlayAction(QStringLiteral("qttalvo|chemgrid_copy.svg"),
            QStringLiteral("Copy to Clipboard"),
            QStringList{QStringLiteral("Copy Structure"), QStringLiteral("Copy Structure Name")},
            this, copySlot);
}

// Takes the tab's current content as the current view of one side and refreshes that side's source
// and data keys. When the current content is not of the expected type, the source is reset and the
// keys are set to null.
void KIVMatchContent::takeCurrentView(bool subgraphSide)
{
    ChemContentView* view = nullptr;
    if (subgraphSide) {
        mCurrentSubgraphView = dynamic_cast<CSRMLContentView*>(mSubgraphTab->currentContent());
        view = mCurrentSubgraphView;
    } else {
        mCurrentCompoundView = dynamic_cast<CompoundContentView*>(mCompoundTab->currentContent());
        view = mCurrentCompoundView;
    }
    // The references let one block assign whichever side's members were chosen.
    Talvo::SharedSource& source = subgraphSide ? mCurrentSubgraphSource : mCurrentCompoundSource;
    void*& selectedKey = subgraphSide ? mSubgraphSelectedKey : mCompoundSelectedKey;
    void*& labelKey = subgraphSide ? mSubgraphLabelKey : mCompoundLabelKey;
    if (view) {
        source = view->source();
        selectedKey = Talvo::Source::getDataKey("SELECTED");
        labelKey = Talvo::Source::getDataKey("LABEL");
    } else {
        source.reset();
        selectedKey = nullptr;
        labelKey = nullptr;
    }
    // The selection filters read the other side, so they are enabled only when both views exist.
    // The pattern field needs only its own side.
    const bool both = mCurrentSubgraphView && mCurrentCompoundView;
    mSubgraphFilter->setEnabled(both);
    mCompoundFilter->setEnabled(both);
    (subgraphSide ? mSubgraphPattern : mCompoundPattern)->setEnabled(view != nullptr);
}

// The order matters. The view, keys and context are set first. The selection is read before
// updateHighlight and the filters, because both use the selection sets. Both filters are rebuilt,
// since each reads the new pair's hit matrix.
void KIVMatchContent::csrmlContentActivated(Content*)
{
    takeCurrentView(true);

    try {
        // A failure to build keys is reported, but activation still continues.
        updateSubgraphKeys();
    } catch (const NexaBase::ExceptionBase& e) {
        // Without keys the structures are filtered but not marked.
        mSubgraphKeys.clear();
        ZOF::showErrorMessage(QStringLiteral("KIV cannot mark the matched atoms."),
            QString::fromStdString(e.what()).toHtmlEscaped());
    }
    updateContext();
    updateSubgraphSelection();
    mSubgraphHighlighter->setSource(mCurrentSubgraphSource);
    updateHighlight();
    updateSubgraphFilter();
    updateCompoundFilter();
    updateStatus();
}

// Follows the same order as csrmlContentActivated but builds no keys. The compound highlighter and
// the hydrogen rule switch to the new compound source.
void KIVMatchContent::compContentActivated(Content*)
{
    takeCurrentView(false);

    updateContext();
    updateCompoundSelection();
    mCompoundHighlighter->setSource(mCurrentCompoundSource);
    mHydrogenRule->setSource(mCurrentCompoundSource);
    updateHighlight();
    updateCompoundFilter();
    updateSubgraphFilter();
    updateStatus();
}

void KIVMatchContent::csrmlContentRemoved(Content* content)
{
    if (auto* view = dynamic_cast<CSRMLContentView*>(content)) {
        if (view == mCurrentSubgraphView) {
            // The tab activates the next page afterwards; until then no
            // component may read the record that goes now.
            mCurrentSubgraphView = nullptr;
            updateContext();
        }
        // Erasing the view's inner map removes every record paired with that subgraph view.
        mMatches.erase(view);
    }
}

void KIVMatchContent::compContentRemoved(Content* content)
{
    if (auto* view = dynamic_cast<CompoundContentView*>(content)) {
        if (view == mCurrentCompoundView) {
            mCurrentCompoundView = nullptr;
            // Unbinding comes before the erase below, so no component keeps a pointer into a
            // record that is removed.
            updateContext();
        }
        for (auto& entry : mMatches)
            entry.second.erase(view);
    }
}

namespace {

// Only the first URL of a uri-list is used. A URL that is not a local file yields an empty string
// from toLocalFile.
QString firstLocalFile(const QMimeData* data)
{
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")))
        return QString();
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}

// The page accepts a path when its file-open action of that category handles the suffix; with no
// such action the answer is no.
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
    // The subgraph category is tried first, so a suffix that both categories handle opens as a
    // subgraph file.
    if (accepts(this, KIVActionCategory::CSRML, path))
        openCSRMLFile(path);
    else if (accepts(this, KIVActionCategory::COMP, path))
        openCompFile(path);
    event->acceptProposedAction();
}
