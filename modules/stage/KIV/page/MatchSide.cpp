/*
 * Implements one side of the match page: it builds the side's frames and drawers, opens files into
 * new views, tracks the current view, and copies the model's state into the frames, drawers and
 * actions. An open goes through open and then openGuarded. The view from Traits.makeView is
 * dressed, its own open action is switched off, and the file is read and matched. Only a view that
 * has records and survives the match is added to the tab. Both drawers are made once and inserted
 * into every view the side dresses, so a new pattern or count context reaches all of them. All
 * state is read from the model under the side's key; showFilter expects takeCurrentView to have
 * set a view.
 */
#include "page/MatchSide.h"

#include "components/CSRMLHitNumberDrawer.h"
#include "components/CSRMLLabelDrawer.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"
#include "widgets/KIVStatusWidget.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Contents/ChemContentView.h>
#include <ZOF/Contents/TabContent.h>
#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/Dialogs/LoopInputGuard.h>
#include <ZOF/Dialogs/ProgressSpan.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <Graphics/CompoundDrawer.h>
#include <NexaBase/ExceptionBase.h>
#include <QtTalvo/ChemGridView.h>
#include <Talvo/Source.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

#include <boost/make_shared.hpp>

namespace {

bool isExistingFile(const QString& path)
{
    const QFileInfo info(path);
    // A directory or a missing path gives false, so open returns null before the guard or any
    // dialog exists.
    return info.exists() && info.isFile();
}

// Erases the first component of that name from list 0.
void eraseFromList0(Graphics::Component& drawer, const std::string& name)
{
    // The loop returns right after its one erase, so no index shifts under it; a name not in the
    // list leaves the list unchanged.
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
    if (auto* open = dynamic_cast<FileOpenAction*>(
            view->action(QString::fromLatin1(ActionType::FILE_OPEN_ACTION), false)))
        open->setActive(false);
}

void reportFailure(const QString& path, const NexaBase::ExceptionBase& e)
{
    ZOFDialogs::errorMessage(
        QStringLiteral("KIV cannot match this file:<br>") + path.toHtmlEscaped(),
        QString::fromStdString(e.what()).toHtmlEscaped());
}

void enableAction(Action* action, bool enabled)
{
    // A null action is skipped, so a save action that saveAction did not find just stays out of
    // the update.
    if (action)
        action->setData<bool>(enabled, Channel::Enabled);
}

} // namespace

MatchSide::MatchSide(TabContent* tab, MatchModel& model, Traits traits, Frames frames)
    : mTab(tab),
      mModel(model),
      mTraits(std::move(traits)),
      mPattern(frames.pattern),
      mFilter(frames.filter),
      mStatus(frames.status)
{
    mFilter->setEntry(mModel.entry(mTraits.side));
    // The model's pattern is the frame's text, whoever changes it.
    mModel.setPattern(mTraits.side, mPattern->pattern());
    // The lambda holds the model by reference and the side by value, so the model must outlive the
    // pattern frame's line edit.
    QObject::connect(mPattern->lineEdit(), &QLineEdit::textChanged, mPattern,
        [&model, side = mTraits.side](const QString& text) { model.setPattern(side, text); });
    // The frames are appended in this order, so below the pages they stand as pattern, filter,
    // status.
    for (QWidget* frame : {static_cast<QWidget*>(mPattern), static_cast<QWidget*>(mFilter),
             static_cast<QWidget*>(mStatus)})
        tab->addContentControllerWidget(
            frame, TabContent::BelowPages, true, true, TabContent::Append);

    // These two objects are shared by every dressed view, which is why showFilter and bindCounts
    // change what all of the side's views draw.
    mHitNumbers = boost::make_shared<Graphics::CSRMLHitNumberDrawer>();
    mLabels = boost::make_shared<Graphics::CSRMLLabelDrawer>();
}

MatchSide::~MatchSide() = default;

void MatchSide::dress(ChemContentView& view) const
{
    Graphics::SharedDrawer drawer = view.drawer();
    if (!drawer)
        return;
    // Erasing comes first. Then the highlighter takes position 0 so it draws before the rest, and
    // the hit numbers and then the labels go after the existing components.
    for (const std::string& name : mTraits.replacedDrawers)
        eraseFromList0(*drawer, name);
    drawer->list_insert(0, 0, mTraits.highlighter);
    drawer->list_add(0, mHitNumbers);
    if (mTraits.hydrogenRule)
        drawer->attribute_set(1, mTraits.hydrogenRule);
    drawer->list_add(0, mLabels);
    // The label stands above the drawing: keep its line free of atoms.
    if (auto root = boost::dynamic_pointer_cast<Graphics::CompoundDrawer>(drawer))
        root->setLineAbove(true);
}

ChemContentView* MatchSide::open(
    const QString& path, const std::function<void(ChemContentView&)>& match)
{
    if (!isExistingFile(path))
        return nullptr;
    // From the first instant of the open to its end (the read, the match,
    // the new view's activation, which go over every record), the user's
    // input reaches no widget; what the window system queued meanwhile is
    // refused before the guard goes, so that no click made during the open
    // runs after it.
    LoopInputGuard guard;
    ChemContentView* view = nullptr;
    {
        // One progress dialog from the start of the read to the end of the
        // match, which the user cannot dismiss meanwhile.
        const ProgressSpan span(mTab, QStringLiteral("Opening File"),
            QStringLiteral("Opening ") + QFileInfo(path).fileName());
        // The span is scoped so the progress dialog is gone before the queued events are handled
        // below, while the guard still stands.
        view = openGuarded(path, match);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return view;
}

ChemContentView* MatchSide::openGuarded(
    const QString& path, const std::function<void(ChemContentView&)>& match)
{
    // The view is created in the tab but only added after the match, so each failure path must
    // delete it itself.
    ChemContentView* view = mTraits.makeView(mTab);
    dress(*view);
    deactivateOwnOpenAction(view);
    view->gridView()->setFilteredEmptyNote(mTraits.filteredEmptyNote);
    view->openFile(path);
    // A file that reads no records leaves no view and shows no message, unlike a failed match.
    if (!view->source() || view->source()->empty()) {
        delete view;
        return nullptr;
    }
    try {
        // The view is deleted before the error box opens, so no modal loop ever sees a
        // half-matched view.
        match(*view);
    } catch (const NexaBase::ExceptionBase& e) {
        delete view;
        reportFailure(path, e);
        return nullptr;
    }
    // Adding the view makes it current. The copy overlay comes only after this, on a view that is
    // kept.
    mTab->addContent(view);
    if (mTraits.addCopyOverlay)
        mTraits.addCopyOverlay(*view);
    return view;
}

Talvo::SharedSource MatchSide::takeCurrentView()
{
    // Without a current content, or with a content of the other side's view class, mView becomes
    // null and the pattern frame is disabled.
    mView = mTraits.viewOf(mTab->currentContent());
    mPattern->setEnabled(mView != nullptr);
    return mView ? mView->source() : Talvo::SharedSource();
}

bool MatchSide::dropView(const Content* view)
{
    // Only the current view is forgotten; any other view of the side, even a closed one, returns
    // false.
    if (!mView || static_cast<const Content*>(mView) != view)
        return false;
    mView = nullptr;
    return true;
}

void MatchSide::showFilter()
{
    mLabels->setPattern(mModel.pattern(mTraits.side));
    mView->updateView();
}

void MatchSide::showEntry()
{
    // The blocker keeps the model's own entry from going back through the filter frame's signal to
    // the page's filter slot.
    const QSignalBlocker block(mFilter);
    mFilter->setEntry(mModel.entry(mTraits.side));
}

void MatchSide::bindCounts(const KIVMatches* current)
{
    if (!current) {
        // With a null source and no counts, the hit-number drawer shows nothing for any view.
        mHitNumbers->setContext(Talvo::SharedSource(), nullptr);
        return;
    }
    // The side picks its array; for example, the subgraph side takes current->subgraphHitCounts
    // and the compound side takes structureHitCounts.
    mHitNumbers->setContext(source(),
        mTraits.side == MatchModel::SubgraphSide ? &current->subgraphHitCounts
                                                 : &current->structureHitCounts);
}

void MatchSide::showStatus()
{
    const MatchModel::Status status = mModel.status(mTraits.side);
    mStatus->setStatus(status.loaded, status.selected, status.matched, status.coverage);
    // The selection actions are looked up on the tab by type each time; a tab without one gets no
    // update for it.
    enableAction(
        mTab->action(QString::fromLatin1(ActionType::SELECT_ALL), false), status.canSelectAll());
    enableAction(
        mTab->action(QString::fromLatin1(ActionType::SELECT_NONE), false), status.canSelectNone());
    enableAction(
        mTab->action(QString::fromLatin1(ActionType::SELECT_INVERT), false), status.canInvert());
    for (Action* save : mTraits.saveActions)
        enableAction(save, status.canSave());
}

void MatchSide::redraw() const
{
    if (mView)
        mView->updateView();
}

std::string MatchSide::label(int position) const
{
    // With no current source, the traits' function receives a null source and must cope with it.
    return mTraits.label(mModel.currentSource(mTraits.side).get(), position, labelKey());
}

std::string MatchSide::text(int position) const
{
    return mTraits.text(mModel.currentSource(mTraits.side).get(), position);
}
