/*
 * Fills the window with index and choice actions in the display and filter categories, then adds
 * four dock pages to the dock bar; the filter page is given the display page's id. The log dock
 * gets a stack model and six logged lines. Each page is then opened by its button and checked for
 * a size, and the whole window is grabbed into a PNG under RENDER_DIR. The logging root level is
 * saved and restored around the slider changes so the global logger is left as found.
 */
#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include "Frame/DockBar.h"
#include "Docks/DirDock.h"
#include "Docks/DisplayDock.h"
#include "Docks/FilterDock.h"
#include "Docks/LogDock.h"
#include "Docks/LogModel.h"
#include "WindowFixture.h"

#include <NexaBase/Logging.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSlider>

using DocksRenderTest = WindowTest;

// Every dock in the window's dock bar, each drawn into a picture for a
// look by eye; the test checks that each shows itself with a size.
TEST_F(DocksRenderTest, EachDockShowsInTheDockBar)
{
    using namespace NexaBase::Logging;
    auto* display = new DisplayDock;
    auto* filter = new FilterDock;
    auto* dir = new DirDock;
    auto* log = new LogDock;
    LogModel model(nullptr);

    // Two index actions share one setup. Each is added to the window before its maximum of 20 and
    // current position of 7 are set.
    for (const char* id : {"GRID_LAYOUT_SIZE", "GRID_LAYOUT_DENSITY"}) {
        auto* index = new Action(QString::fromLatin1(ActionType::INDEX_ACTION),
            QString::fromLatin1(ActionCategory::DISPLAY), nullptr);
        index->setId(QString::fromLatin1(id));
        window->addContentAction(index);
        index->setData(20, IndexChannel::Maximum);
        index->setData(7, IndexChannel::Current);
    }
    auto* type = new Action(QString::fromLatin1(ActionType::CHOISE_STRINGLIST_ACTION),
        QString::fromLatin1(ActionCategory::DISPLAY), nullptr);
    type->setId(QString::fromLatin1(ActionId::GRID_LAYOUT_TYPE));
    window->addContentAction(type);
    type->setData(QStringList{"Grid", "Table", "List"}, ChoiceChannel::Choices);
    // This index action is left without any data, so the filter dock receives an action with
    // nothing announced.
    auto* pick = new Action(QString::fromLatin1(ActionType::INDEX_ACTION),
        QString::fromLatin1(ActionCategory::FILTER), nullptr);
    pick->setId(QStringLiteral("THRESHOLD"));
    window->addContentAction(pick);

    DockBar* bar = ZOF::dockBar();
    bar->addDockPage(display);
    bar->addDockPage(filter, display->dockId());
    bar->addDockPage(dir);
    bar->addDockPage(log);
    log->setLogModel(&model);
    // Read before the level slider is moved, because the root level is put back from this value
    // once the messages are logged.
    const unsigned rootLevel = LoggingManager::instance()->root()->level();
    log->levelSlider()->setValue(6);
    Logger* logger = LoggingManager::instance()->getLogger("talvo.render");
    // Six messages at rising levels give the log view lines to draw while the slider sits at 6.
    for (unsigned level : {10u, 20u, 30u, 40u, 50u, 60u})
        logger->log(level, "a message at level " + std::to_string(level));
    log->levelSlider()->setValue(1);
    LoggingManager::instance()->root()->setLevel(rootLevel);

    window->resize(1200, 800);
    window->show();
    QDir().mkpath(RENDER_DIR);
    // Each page is opened by clicking its own dock button. processEvents lets show and layout
    // happen before the visibility and size checks and the grab.
    for (DockPage* page : std::initializer_list<DockPage*>{display, filter, dir, log}) {
        SCOPED_TRACE(page->dockName().toStdString());
        page->dockButton()->click();
        QApplication::processEvents();
        EXPECT_TRUE(page->isVisible());
        EXPECT_GT(page->width(), 50);
        EXPECT_GT(page->height(), 50);
        // One file per page, named from the lower-cased dock id, for looking at by eye.
        const QImage image = window->grab().toImage();
        EXPECT_TRUE(
            image.save(QString("%1/dock_%2.png").arg(RENDER_DIR, page->dockId().toLower())));
    }
    // Detached before the stack model goes out of scope, so the dock keeps no pointer to a
    // destroyed model.
    log->setLogModel(nullptr);
}
