/*
 * Builds a main window holding the match page and the standard pages, then drives it with QTest
 * mouse clicks and key presses so that pictures can be taken of the states a user would reach.
 * Each public action ends with settle, which runs pending events so that the next grab shows the
 * result. Error messages from the dialogs hook are collected rather than shown. The destructor
 * deletes the window, flushes deferred deletions and resets that hook.
 */
#include "KIVTutorialSession.h"

#include "page/CSRMLContentView.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"
#include "page/KIVMatchContent.h"
#include "page/MatchSide.h"

#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Module/StandardPages.h>
#include <ZOF/Window/ZOF.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <QtApplication.h>
#include <QtTalvo/ChemGridView.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// The first click that lands replaces the selection, and later ones hold Ctrl to add to it. A
// position whose cell rect is empty is skipped, and the modifier stays plain until a click has
// been made.
void pick(ChemGridView* grid, const std::vector<int>& positions)
{
    if (!grid)
        return;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (int position : positions) {
        const QRect cell = grid->cellRect(position);
        if (cell.isEmpty())
            continue;
        QTest::mouseClick(grid, Qt::LeftButton, modifiers, cell.center());
        modifiers = Qt::ControlModifier;
    }
}

void choose(KIVFilterWidget* frame, FilterEntry entry)
{
    QComboBox* combo = frame ? frame->comboBox() : nullptr;
    if (!combo)
        return;
    // The popup has to be shown and its events processed before the list view gives the item a
    // geometry to click on.
    const int index = filterEntryIndex(entry);
    combo->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView* list = combo->view();
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

// The window's part under the first count cells of a grid's top row. The
// grid is first brought to its top: a filter may have left the current
// record, and the grid with it, further down.
QImage cells(QWidget* window, ChemGridView* grid, int count)
{
    if (!grid)
        return QImage();
    // An empty rect for cell 0 means the top row is scrolled out of view.
    if (grid->cellRect(0).isEmpty()) {
        grid->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
    QRect area;
    // The union of the cells' rects is taken in grid coordinates, then moved into window
    // coordinates for the grab.
    for (int p = 0; p < count; ++p)
        area |= grid->cellRect(p);
    area.moveTopLeft(grid->mapTo(window, area.topLeft()));
    return window->grab(area).toImage();
}

} // namespace

KIVTutorialSession::KIVTutorialSession(const QString& helpDir, const QSize& windowSize)
{
    // The help folder is passed through the environment before the window is built.
    qputenv("TALVO_HELP_DIR", QFile::encodeName(helpDir));
    QtApplication* application = QtApplication::instance();
    application->setName("Talvo Application Framework");
    application->initIcons(QStringLiteral(":/icons/default/zof"));
    application->initIcons(QStringLiteral(":/icons/default/kiv"));
    // The lambda captures this, so the destructor resets the hook before the session goes away.
    ZOFDialogs::errorMessage = [this](const QString& text, const QString& informative) {
        mErrors << text + QStringLiteral(": ") + informative;
    };
    // The window as the modules build it: the match page first, then the
    // framework's own pages in front of it.
    mWindow.reset(new ZOF);
    mWindow->registerContentView(new CSRMLContentView(nullptr));
    mPage = new KIVMatchContent(nullptr);
    mWindow->addContent(mPage);
    addStandardPages(mWindow.get());
    mWindow->resize(windowSize);
    mWindow->show();
    settle();
}

KIVTutorialSession::~KIVTutorialSession()
{
    mWindow.reset();
    // Destroying the window can post deferred deletions; sending them now runs them before the
    // dialogs hook is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ZOFDialogs::reset();
}

void KIVTutorialSession::settle()
{
    // Several passes let events posted while handling earlier ones run as well.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void KIVTutorialSession::showStartPage()
{
    mWindow->setCurrentIndex(0);
    settle();
}

void KIVTutorialSession::openExamples()
{
    mPage->open_example();
    mWindow->setCurrentContent(mPage);
    settle();
}

void KIVTutorialSession::pickSubgraphs(const std::vector<int>& positions)
{
    if (CSRMLContentView* view = mPage->currentSubgraphView())
        pick(view->gridView(), positions);
    settle();
}

void KIVTutorialSession::pickStructures(const std::vector<int>& positions)
{
    if (CompoundContentView* view = mPage->currentCompoundView())
        pick(view->gridView(), positions);
    settle();
}

void KIVTutorialSession::chooseStructureFilter(FilterEntry entry)
{
    choose(mPage->compoundSide().filterFrame(), entry);
    settle();
}

void KIVTutorialSession::chooseSubgraphFilter(FilterEntry entry)
{
    choose(mPage->subgraphSide().filterFrame(), entry);
    settle();
}

void KIVTutorialSession::typeStructurePattern(const QString& text)
{
    QLineEdit* edit = mPage->compoundSide().patternFrame()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, text);
    settle();
}

QImage KIVTutorialSession::window()
{
    settle();
    return mWindow->grab().toImage();
}

QImage KIVTutorialSession::structureCells(int count)
{
    settle();
    CompoundContentView* view = mPage->currentCompoundView();
    return cells(mWindow.get(), view ? view->gridView() : nullptr, count);
}

QImage KIVTutorialSession::subgraphCells(int count)
{
    settle();
    CSRMLContentView* view = mPage->currentSubgraphView();
    return cells(mWindow.get(), view ? view->gridView() : nullptr, count);
}
