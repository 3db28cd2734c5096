#include <ZOF/Contents/ChemContentView.h>

#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include "Adapters/IntSignalAdapter.h"
#include "Adapters/IntSlotAdapter.h"
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/QStringListRefSlotAdapter.h"
#include "Adapters/RefSlotFixedValueAdapter.h"
#include "Adapters/RefSlotReturnValueAdapter.h"
#include <ZOF/Contents/ContentHost.h>
#include <ZOF/Controllers/IndexNavigationController.h>
#include <ZOF/Controllers/ScrollBarController.h>
#include <ZOF/History/History.h>
#include <ZOF/Dialogs/ProgressDialog.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <QtTalvo/ChemGridView.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace {

// The wait cursor for as long as the object lives.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

typedef RefSlotReturnValueAdapter<ChemGridView, int> GridValue;

using AppendFailure = Talvo::Source::AppendFailure;

// Appends the file to the source and says why not when it cannot, as
// Source::append does; a reader's exception is its reason.
bool appendFile(
    Talvo::Source& source, const std::string& path, std::string& reason, AppendFailure& failure)
{
    try {
        return source.append(path, &reason, &failure);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) { }
    return false;
}

// Reads the file into the source on a thread of its own, under the
// progress dialog (a busy bar: the readers tell no progress), while the
// calling (GUI) thread handles the window's events: the window repaints,
// and the user's input that comes meanwhile is refused by the dialog's
// guard, or kept from the window by the dialog's modality once it shows,
// so that no click made during the read runs afterwards. The reading
// thread touches the source alone, no Qt object. Without a thread to be
// had the file is read on the calling thread.
bool appendOffGuiThread(Talvo::Source& source, const std::string& path, std::string& reason,
    AppendFailure& failure, QWidget* parent, const QString& fileName)
{
    const std::unique_ptr<ProgressDialog> progress = ProgressDialog::create(parent,
        QStringLiteral("Opening File"), QStringLiteral("Reading ") + fileName, QString(), 0);
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool appended = false;
    std::thread reader;
    try {
        reader = std::thread([&] {
            appended = appendFile(source, path, reason, failure);
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
            finished.notify_one();
        });
    } catch (const std::system_error&) {
        return appendFile(source, path, reason, failure);
    }
    if (progress)
        progress->setValue(0);
    std::unique_lock<std::mutex> lock(mutex);
    while (!finished.wait_for(lock, std::chrono::milliseconds(30), [&] { return done; })) {
        lock.unlock();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        lock.lock();
    }
    lock.unlock();
    reader.join();
    return appended;
}

// An "INDEX_ACTION" whose value channels answer from the grid and announce
// its changes. getters and change signals are given for channels 2 to 7; a null
// entry leaves that channel alone.
void bindIndexChannels(Action* action, ChemGridView* grid,
    const std::function<int(ChemGridView*)> getters[6], const char* const changes[6])
{
    for (int i = 0; i < 6; ++i) {
        if (getters[i])
            action->addSlot(new GridValue(grid, getters[i]), IndexChannel::Current + i);
    }
    for (int i = 0; i < 6; ++i) {
        if (changes[i])
            action->messageSender().addSignalAdapter(
                new IntSignalAdapter(action->messageSender(), IndexChannel::Current + i), grid,
                changes[i]);
    }
}

} // namespace

ChemContentView::ChemContentView(QWidget* parent) : ContentView(parent)
{
    mGrid = new ChemGridView(this);
    mGrid->enableDelete(false);
    mGrid->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setContent(mGrid, true, true);
    // The view hands keyboard focus to its grid, so that the keys move in
    // the records as soon as the view is shown or made current.
    setFocusProxy(mGrid);

    const QString index = QString::fromLatin1(ActionType::INDEX_ACTION);
    const QString display = QString::fromLatin1(ActionCategory::DISPLAY);

    mNavigation = new Action(index, QString::fromLatin1(ActionCategory::NAVIGATION), this);
    mNavigation->messageReceiver().addSlotAdapter(
        new IntSlotAdapter, mGrid, SLOT(setCurrentIndex(int)), Channel::Trigger);
    {
        const std::function<int(ChemGridView*)> getters[6] = {&ChemGridView::currentIndex,
            &ChemGridView::minIndex, &ChemGridView::maxIndex, &ChemGridView::lineStep,
            &ChemGridView::pageStep, &ChemGridView::sourceSize};
        const char* const changes[6] = {SIGNAL(currentIndexChanged(int)),
            SIGNAL(minIndexChanged(int)), SIGNAL(maxIndexChanged(int)),
            SIGNAL(lineStepChanged(int)), SIGNAL(pageStepChanged(int)),
            SIGNAL(sourceSizeChanged(int))};
        bindIndexChannels(mNavigation, mGrid, getters, changes);
    }
    addContentAction(mNavigation);

    mLayoutType =
        new Action(QString::fromLatin1(ActionType::CHOISE_STRINGLIST_ACTION), display, this);
    mLayoutType->setId(QString::fromLatin1(ActionId::GRID_LAYOUT_TYPE));
    mLayoutType->messageReceiver().addSlotAdapter(
        new IntSlotAdapter, this, SLOT(setGridLayoutType(int)), Channel::Trigger);
    mLayoutType->addSlot(new GridValue(mGrid, &ChemGridView::layoutType), ChoiceChannel::Current);
    mLayoutType->messageReceiver().addSlotAdapter(new QStringListRefSlotAdapter, this,
        SLOT(queryGridLayoutTypes(QStringList&)), ChoiceChannel::Choices);
    addContentAction(mLayoutType);

    mLayoutSize = new Action(index, display, this);
    mLayoutSize->setId(QString::fromLatin1(ActionId::GRID_LAYOUT_SIZE));
    addContentAction(mLayoutSize);

    mLayoutDensity = new Action(index, display, this);
    mLayoutDensity->setId(QString::fromLatin1(ActionId::GRID_LAYOUT_DENSITY));
    mLayoutDensity->messageReceiver().addSlotAdapter(
        new IntSlotAdapter, mGrid, SLOT(setLayoutDensity(int)), Channel::Trigger);
    mLayoutDensity->addSlot(
        new GridValue(mGrid, &ChemGridView::layoutDensity), IndexChannel::Current);
    mLayoutDensity->addSlot(new RefSlotFixedValueAdapter<int>(1), IndexChannel::Minimum);
    mLayoutDensity->addSlot(new RefSlotFixedValueAdapter<int>(200), IndexChannel::Maximum);
    mLayoutDensity->addSlot(new RefSlotFixedValueAdapter<int>(1), IndexChannel::SingleStep);
    mLayoutDensity->addSlot(new RefSlotFixedValueAdapter<int>(1), IndexChannel::PageStep);
    addContentAction(mLayoutDensity);

    mLayoutArea = new Action(index, display, this);
    mLayoutArea->setId(QString::fromLatin1(ActionId::GRID_LAYOUT_AREA));
    mLayoutArea->messageReceiver().addSlotAdapter(
        new IntSlotAdapter, mGrid, SLOT(setLayoutArea(int)), Channel::Trigger);
    mLayoutArea->addSlot(new GridValue(mGrid, &ChemGridView::layoutArea), IndexChannel::Current);
    mLayoutArea->addSlot(new RefSlotFixedValueAdapter<int>(100), IndexChannel::Minimum);
    mLayoutArea->addSlot(new RefSlotFixedValueAdapter<int>(1000), IndexChannel::Maximum);
    mLayoutArea->addSlot(new RefSlotFixedValueAdapter<int>(1), IndexChannel::SingleStep);
    mLayoutArea->addSlot(new RefSlotFixedValueAdapter<int>(1), IndexChannel::PageStep);
    addContentAction(mLayoutArea);

    for (Action* a : {mNavigation, mLayoutType, mLayoutSize, mLayoutDensity, mLayoutArea})
        a->setActive(true);

    mScrollBar = new ScrollBarController(this);
    mScrollBar->setActionCategory(QString::fromLatin1(ActionCategory::NAVIGATION));
    mScrollBar->setLocal(true);
    mScrollBar->setAutoHide(false);
    contentLayout()->addWidget(mScrollBar, 1, 2);
    addContentController(mScrollBar);

    mNavigationBar = new IndexNavigationController(this);
    mNavigationBar->setActionCategory(QString::fromLatin1(ActionCategory::NAVIGATION));
    mNavigationBar->setLocal(true);
    contentLayout()->addWidget(mNavigationBar, 3, 1);
    addContentController(mNavigationBar);
    mNavigationBar->show();
}

ChemContentView::~ChemContentView() { }

bool ChemContentView::empty()
{
    Talvo::SharedSource s = source();
    return !s || s->empty();
}

void ChemContentView::updateView() { }

void ChemContentView::openFile(const QString&) { }

Graphics::SharedDrawer ChemContentView::drawer()
{
    return Graphics::SharedDrawer();
}

Talvo::SharedSource ChemContentView::source()
{
    return Talvo::SharedSource();
}

void ChemContentView::setGridLayoutType(int type)
{
    if (type < 0 || type > 2)
        return;
    switch (type) {
    case 0:
        mGrid->setLayoutSize(mGrid->layoutSize());
        break;
    case 1:
        mGrid->setLayoutDensity(mGrid->layoutDensity());
        break;
    default:
        mGrid->setLayoutArea(mGrid->layoutArea());
        break;
    }
    mLayoutSize->setActive(type == 0);
    mLayoutDensity->setActive(type == 1);
    mLayoutArea->setActive(type == 2);
    activateContent();
}

void ChemContentView::queryGridLayoutTypes(QStringList& types)
{
    types << "Cells Fixed"
          << "Cell Density"
          << "Cell Area";
}

void ChemContentView::openFileIntoGrid(const QString& path)
{
    WaitCursor wait;
    setContentLabel(QFileInfo(path).fileName());

    Talvo::SharedSource source(new Talvo::Source);
    std::string reason;
    AppendFailure failure = AppendFailure::Unreadable;
    // The file system's own encoding, so that any file name opens. A
    // reader's failure is its reason, shown as one it gave; a source it
    // left half filled is not shown.
    if (!appendOffGuiThread(*source, QFile::encodeName(path).toStdString(), reason, failure, this,
            QFileInfo(path).fileName()))
        source.reset(new Talvo::Source);
    mGrid->setSource(source);

    if (source->empty()) {
        // A file refused for a bound or a construct is neither empty nor
        // unreadable: its reason alone. Otherwise the reader's own account
        // follows on a line of its own, when it gave one.
        const QString why = QString::fromStdString(reason).toHtmlEscaped();
        QString informative;
        if (failure == AppendFailure::Refused && !why.isEmpty()) {
            informative = why;
        } else {
            informative = QStringLiteral("The file seems to be empty or not readable.");
            if (!why.isEmpty())
                informative += "<br>" + why;
        }
        ZOFDialogs::errorMessage(
            "KIV cannot open this file:<br>" + path.toHtmlEscaped(), informative);
        return;
    }
    if (History* history = ContentHost::history())
        history->add(QFileInfo(path).absoluteFilePath());
}

void ChemContentView::updateGrid()
{
    mGrid->updateView();
}

Graphics::SharedDrawer ChemContentView::gridDrawer() const
{
    return mGrid->drawer();
}

Talvo::SharedSource ChemContentView::gridSource() const
{
    return mGrid->source();
}

void ChemContentView::relayGridSelection()
{
    connect(mGrid, &ChemGridView::selectionChanged, this, &ChemContentView::changedSelection);
}

void ChemContentView::changedSelection()
{
    emit selectionChanged();
}

bool ChemContentView::addOverlayAction(const QString& icon, const QString& text,
    const QString& entry, QObject* receiver, const char* slot)
{
    return mGrid ? mGrid->addOverlayAction(icon, text, entry, receiver, slot, true) : false;
}

bool ChemContentView::addOverlayAction(const QString& icon, const QString& text,
    const QStringList& entries, QObject* receiver, const char* slot)
{
    return mGrid ? mGrid->addOverlayAction(icon, text, entries, receiver, slot, true) : false;
}

ChemGridView* ChemContentView::gridView() const
{
    return mGrid;
}
Action* ChemContentView::navigationAction() const
{
    return mNavigation;
}
Action* ChemContentView::layoutTypeAction() const
{
    return mLayoutType;
}
Action* ChemContentView::layoutSizeAction() const
{
    return mLayoutSize;
}
Action* ChemContentView::layoutDensityAction() const
{
    return mLayoutDensity;
}
Action* ChemContentView::layoutAreaAction() const
{
    return mLayoutArea;
}
ScrollBarController* ChemContentView::scrollBarController() const
{
    return mScrollBar;
}
IndexNavigationController* ChemContentView::navigationController() const
{
    return mNavigationBar;
}
