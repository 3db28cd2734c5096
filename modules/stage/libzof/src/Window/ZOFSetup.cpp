// Building the main window's frame and its start menu; the window's
// static services.

#include <ZOF/Window/ZOF.h>

#include "Contents/FileOpenController.h"
#include "Controllers/MenuItemController.h"
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Contents/ContentView.h>
#include "Frame/DockBar.h"
#include "Frame/HistoryMenu.h"
#include "Frame/StartButton.h"
#include <ZOF/Dialogs/ZOFDialogs.h>
#include "Window/ZOF.h"
#include "Style/ZOFSheets.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

ZOF::Implementation::~Implementation()
{
    // The window's controllers leave its content part before they go.
    if (saveController)
        window->eraseContentController(saveController);
    // Only the file open controller is deleted here, since setup created it without a parent.
    if (fileOpenController) {
        window->eraseContentController(fileOpenController);
        delete fileOpenController;
    }
}

void ZOF::Implementation::setup()
{
    // Created and registered before setupMenu runs, because the open entry and the history menu
    // are bound to this controller there.
    fileOpenController = new FileOpenController;
    window->addContentController(fileOpenController);

    splitter = new QSplitter(Qt::Horizontal, window);
    splitter->setHandleWidth(1);
    splitter->setObjectName(QStringLiteral("ZOFSplitter"));
    splitter->setStyleSheet(QStringLiteral("QSplitter#ZOFSplitter {background: transparent} "
                                           "QSplitter::handle {background: #303030;}"));
    window->setCentralWidget(splitter);

    central = new QWidget(window);
    central->setObjectName(QStringLiteral("ZOFCentral"));
    centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    splitter->addWidget(central);
    dockBar = new DockBar(window);
    splitter->addWidget(dockBar);
    // The pages take the room; the dock bar keeps its own width.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    sideColumn = new QVBoxLayout;
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->setSpacing(0);
    centralLayout->addLayout(sideColumn, 0);
    // The column gets, top to bottom: empty room as high as the CONTENT_SPACING style variable,
    // the start button from setupMenu, then the side frame.
    sideColumn->addSpacing(ZOF::var(QStringLiteral("CONTENT_SPACING")).toInt());

    // setupMenu needs central and sideColumn to exist, and it must run before the side frame is
    // added so that the start button sits above it.
    setupMenu();

    side = new QFrame(central);
    side->setObjectName(QStringLiteral("ZOFSide"));
    side->setStyleSheet(ZOF::expand(QString::fromLatin1(style_ZOFSide)));
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(0);
    sideColumn->addWidget(side);
    // Same fixed width as the start button, so the column has one even width.
    side->setFixedWidth(80);
    side->show();

    pages = new QWidget(side);
    pages->setObjectName(QStringLiteral("ZOFPages"));
    pages->setStyleSheet(
        QStringLiteral("QWidget#ZOFPages {  border: none;  background: transparent;}"));
    pagesLayout = new QVBoxLayout(pages);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    pagesLayout->setSpacing(0);
    sideLayout->addWidget(pages);
    pages->show();
    // The group is exclusive, so checking one page button in showPage unchecks the previously
    // checked one.
    pageGroup = new QButtonGroup(side);
    pageGroup->setExclusive(true);

    sideSpacer = new QFrame(side);
    sideSpacer->setObjectName(QStringLiteral("ZOFSideSpacer"));
    sideSpacer->setStyleSheet(QStringLiteral("QFrame#ZOFSideSpacer {  border: none;  border-right: "
                                             "1px solid #a1a1a1;  background: transparent;}"));
    // The spacer takes the height left below the page buttons and draws the column's right edge
    // there.
    sideSpacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    sideLayout->addWidget(sideSpacer);

    // The stack's indices are the page indices that every page function in the window uses.
    stack = new QStackedWidget(central);
    stack->setObjectName(QStringLiteral("ZOFStack"));
    stack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    centralLayout->addWidget(stack);
    central->show();
    stack->show();

    // The menu bar is only borrowed for its font, which the platform sets
    // for menus: the application and the window take it over.
    auto* menuBar = new QMenuBar(window);
    menuBar->addMenu(QStringLiteral("TALVO"));
    window->setMenuBar(menuBar);
    menuBar->show();
    QApplication::setFont(menuBar->font());
    window->setFont(menuBar->font());
    // Hidden right after its font is taken, so the window shows no menu bar of its own.
    menuBar->hide();
}

void ZOF::Implementation::setupMenu()
{
    startButton = new StartButton(central);
    startButton->setFixedWidth(80);
    startButton->setObjectName(QStringLiteral("ZOFStart"));
    startButton->setStyleSheet(QString::fromLatin1(style_ZOFStart));
    // The button's height comes from the BAR_HEIGHT style variable.
    startButton->setFixedHeight(ZOF::var(QStringLiteral("BAR_HEIGHT")).toInt());

    startMenu = new QMenu(startButton);
    startMenu->setTitle(QStringLiteral("Talvo"));

    QAction* open = startMenu->addAction(QStringLiteral("Open File ..."));
    // addDefaultSignal takes the action together with its triggered signal in the SIGNAL macro's
    // string form.
    fileOpenController->addDefaultSignal(open, SIGNAL(triggered()));

    // The history menu is built over the window's own history and opens its entries through the
    // same file open controller.
    historyMenu = new HistoryMenu(startMenu, &history, fileOpenController);
    historyMenu->setTitle(QStringLiteral("Open Recent"));
    startMenu->addMenu(historyMenu);

    // Unlike open and exit, the save entry is left to a controller keyed by the save action type
    // and registered as one of the window's content controllers.
    saveController = new MenuItemController(startMenu);
    saveController->setActionType(QString::fromLatin1(ActionType::SAVE_ACTION));
    window->addContentController(saveController);

    QAction* exit = startMenu->addAction(QStringLiteral("Exit TALVO"));
    // Exiting closes every top-level window of the application, not just this one.
    QObject::connect(exit, &QAction::triggered, window, &ZOF::exitTalvo);

    startButton->setMenu(startMenu);
    sideColumn->addWidget(startButton);
    startButton->show();
}

DockBar* ZOF::dockBar()
{
    // The static accessors go through the latest constructed window and give null while none is
    // alive.
    return mInstance ? mInstance->mImpl->dockBar : nullptr;
}

History* ZOF::history()
{
    return mInstance ? &mInstance->mImpl->history : nullptr;
}

History* ZOF::recentFiles()
{
    // Unlike history(), this reads this window's own history, not the instance's.
    return &mImpl->history;
}

void ZOF::showErrorMessage(const QString& text, const QString& informativeText)
{
    ZOFDialogs::errorMessage(text, informativeText);
}

bool ZOF::showYesCancelQuestion(const QString& text)
{
    return ZOFDialogs::yesCancelQuestion(text);
}

void ZOF::registerContentView(ContentView* view)
{
    // Null views are ignored. Each view is hidden and kept as a prototype, and the set holds one
    // entry per pointer.
    if (!view)
        return;
    view->hide();
    mImpl->prototypes.insert(view);
}

std::set<ContentView*> ZOF::contentViewSet() const
{
    // Returns a copy of the set, so callers cannot change the registered prototypes through it.
    return mImpl->prototypes;
}

void ZOF::exitTalvo()
{
    // Closing all windows also closes this one, which is how the exit entry ends the session.
    QApplication::closeAllWindows();
}
