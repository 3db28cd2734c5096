/*
 * A tab page that opens files in views cloned from the content host's prototypes. initActions
 * copies each prototype's file open action along with its file types and routes the copy's Trigger
 * channel to openFile. findContentView picks the first prototype, in the order of the host's set,
 * whose action accepts the file's suffix. openFile clones that prototype, hands it the path, and
 * keeps it as a tab unless it comes out empty. Dropped files take the same path.
 */
#include "Contents/BrowseContent.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/QStringSlotAdapter.h"
#include <ZOF/Contents/ContentHost.h>
#include <ZOF/Contents/ContentView.h>
#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/Contents/FileOpenPushButtonController.h>
#include <ZOF/History/History.h>
#include "Style/Style.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

// Searches the aggregated actions, since own is false, so an action offered up by an active child
// also counts; the result is null when the action is absent or of another type.
FileOpenAction* fileOpenActionOf(const Content* content)
{
    return dynamic_cast<FileOpenAction*>(
        content->action(QString::fromLatin1(ActionType::FILE_OPEN_ACTION), false));
}

} // namespace

BrowseContent::BrowseContent(QWidget* parent, bool initActions) : TabContent(parent)
{
    setContentLabel(QStringLiteral("Browse"));
    emptyLabel()->setText(QStringLiteral("Browse View"));
    setAcceptDrops(true);

    // clone always passes true; without it the page has no file open actions.
    if (initActions)
        this->initActions();

    mPlus = new FileOpenPushButtonController(this);
    mPlus->setIconSize(QSize(16, 20));
    mPlus->setIcon(Style::qicon(QStringLiteral("zof|tab_plus.svg")));
    // Because it is local, Content::offer gives this controller only the page's own actions, such
    // as those made by initActions.
    mPlus->setLocal(true);
    addContentControllerWidget(mPlus, RightOfTabs, true, true, Append);

    mOpen = new FileOpenPushButtonController(this);
    mOpen->setText(QStringLiteral("Open File ..."));
    mOpen->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    mOpen->setLocal(true);
    setVoid(mOpen);
    addContentController(mOpen);
}

BrowseContent::~BrowseContent() = default;

void BrowseContent::initActions()
{
    ContentHost* host = ContentHost::current();
    if (!host)
        return;
    for (ContentView* prototype : host->contentViewSet()) {
        FileOpenAction* source = fileOpenActionOf(prototype);
        if (!source)
            continue;
        auto* open = new FileOpenAction(this);
        // Each copy accepts the prototype's file types, but a trigger opens the file on this page
        // rather than in the prototype.
        open->setFileTypes(source->fileTypes());
        open->messageReceiver().addSlotAdapter(
            new QStringSlotAdapter, this, SLOT(openFile(QString)), Channel::Trigger);
        addContentAction(open);
    }
}

ContentView* BrowseContent::findContentView(const QString& path) const
{
    const QFileInfo info(path);
    ContentHost* host = ContentHost::current();
    // Returns null for an empty path, a path that does not exist, a directory, or when there is no
    // current host.
    if (path.isEmpty() || !info.exists() || !info.isFile() || !host)
        return nullptr;
    const QString suffix = info.suffix();
    for (ContentView* prototype : host->contentViewSet()) {
        FileOpenAction* open = fileOpenActionOf(prototype);
        if (open && open->canHandleSuffix(suffix))
            return prototype;
    }
    return nullptr;
}

void BrowseContent::openFile(const QString& filename)
{
    ContentView* prototype = findContentView(filename);
    if (!prototype)
        return;
    // The clone is parented to this page; if cloning fails, nothing is opened.
    ContentView* view = prototype->clone(this);
    if (!view)
        return;
    Action* open = view->action(QString::fromLatin1(ActionType::FILE_OPEN_ACTION), false);
    if (open) {
        // The clone's own open action is deactivated and then given the Trigger message directly,
        // before the view joins the page.
        open->setActive(false);
        Message<QString> message(filename, Channel::Trigger);
        open->receive(message);
    }
    // A view left empty, such as a ChemContentView whose read failed, is deleted instead of
    // becoming a tab.
    if (view->empty()) {
        delete view;
        return;
    }
    addContent(view);
    view->show();
    focusPage(view);
    ContentHost::history()->add(QFileInfo(filename).absoluteFilePath());
}

TabContent* BrowseContent::clone(QWidget* parent)
{
    auto* copy = new BrowseContent(parent, true);
    // Label, icon, mode and splitability are copied; tabs that are already open are not.
    copy->TabContent::setContentLabel(contentLabel());
    copy->setContentIcon(contentIcon());
    copy->setMode(mode());
    copy->setSplitable(splitable());
    return copy;
}

FileOpenPushButtonController* BrowseContent::plusButton() const
{
    return mPlus;
}

FileOpenPushButtonController* BrowseContent::openButton() const
{
    return mOpen;
}

QString BrowseContent::firstLocalFile(const QMimeData* data)
{
    // Only a text/uri-list drag counts; QUrl::toLocalFile gives an empty string for non-file URLs,
    // so those are ignored as well.
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")))
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty())
        return QString();
    return urls.first().toLocalFile();
}

void BrowseContent::dragEnterEvent(QDragEnterEvent* event)
{
    const QString path = firstLocalFile(event->mimeData());
    // The drag is accepted only when some prototype would open the file; otherwise it stays
    // refused.
    if (!path.isEmpty() && findContentView(path))
        event->acceptProposedAction();
}

void BrowseContent::dragMoveEvent(QDragMoveEvent* event)
{
    QWidget::dragMoveEvent(event);
}

void BrowseContent::dropEvent(QDropEvent* event)
{
    const QString path = firstLocalFile(event->mimeData());
    if (path.isEmpty())
        return;
    // openFile returns quietly when no prototype fits, but the drop is accepted either way.
    openFile(path);
    event->acceptProposedAction();
}
