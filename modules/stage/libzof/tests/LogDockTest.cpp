/*
 * Tests LogModel, a log handler that keeps recent messages as a two-column Qt table, and LogDock,
 * whose slider picks the level a model listens at. The fixture saves the root logger's level and
 * takes the error-stream handler off before each test, then puts both back afterwards. The tests
 * start with the model alone, then add a watching view, then the dock on its own, then the dock
 * with a model and its slider. The last test has a worker thread logging while a view reads the
 * model, and the model is deleted while the worker keeps going.
 */
#include "Docks/LogDock.h"
#include "Docks/LogModel.h"
#include "WindowFixture.h"

#include <NexaBase/Logging.h>

#include <QApplication>
#include <QBrush>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QTableView>
#include <QThread>

#include <atomic>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

using namespace NexaBase::Logging;

namespace {

Logger* root()
{
    return LoggingManager::instance()->root();
}

// A null logger falls back to the root logger, so every message has a logger whose name column 0
// can show.
Message message(unsigned level, const std::string& text, const Logger* logger = nullptr)
{
    Message m;
    m.level = level;
    m.text = text;
    m.logger = logger ? logger : root();
    return m;
}

// The root logger's level and the error-stream handler come back after
// each test; the error stream stays quiet meanwhile.
class LogDockTest : public WindowTest
{
protected:
    // The level is saved before any test changes it, so TearDown can restore the value the test
    // started from.
    void SetUp() override
    {
        WindowTest::SetUp();
        rootLevel = root()->level();
        root()->removeHandler(LoggingManager::instance()->stderrHandler());
    }
    // Undoes SetUp in reverse order before the base fixture tears the window down.
    void TearDown() override
    {
        root()->addHandler(LoggingManager::instance()->stderrHandler());
        root()->setLevel(rootLevel);
        WindowTest::TearDown();
    }
    unsigned rootLevel = 0;
};

} // namespace

// 1005 messages go into a model bounded at 1000 rows. The oldest five are dropped, so row 0 holds
// "message 6" and row 999 holds "message 1005". Row 1000 and an invalid index both give an invalid
// QVariant.
TEST_F(LogDockTest, ModelKeepsTheNewestThousandMessages)
{
    LogModel model(nullptr);
    for (int i = 1; i <= 1005; ++i)
        model.handle(message(ERROR, "message " + std::to_string(i)));
    ASSERT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "message 6");
    EXPECT_EQ(model.data(model.index(999, 1), Qt::DisplayRole).toString(), "message 1005");
    EXPECT_FALSE(model.data(model.index(1000, 1), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

// Each case pairs a level with the solid background colour expected in column 0. The ends of each
// band share a colour: 1 and 10, 11 and 20, 31 and 40. Level 60 gives black.
TEST_F(LogDockTest, ModelShowsPathTextLevelColourAndHeaders)
{
    const struct
    {
        unsigned level;
        QColor colour;
    } cases[] = {{1, QColor("#99FF66")}, {10, QColor("#99FF66")}, {11, QColor("#CCFF66")},
        {20, QColor("#CCFF66")}, {30, QColor("#FFFF66")}, {31, QColor("#FFCC66")},
        {40, QColor("#FFCC66")}, {50, QColor("#FF9966")}, {60, QColor(Qt::black)}};
    LogModel model(nullptr);
    const Logger* logger = LoggingManager::instance()->getLogger("talvo.dock.model");
    for (const auto& c : cases)
        model.handle(message(c.level, "level " + std::to_string(c.level), logger));
    // Rows keep the order of insertion, so cases[row] holds what each row should show.
    ASSERT_EQ(model.rowCount(), int(std::size(cases)));
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(cases[row].level);
        const QVariant background = model.data(model.index(row, 0), Qt::BackgroundRole);
        ASSERT_TRUE(background.canConvert<QBrush>());
        EXPECT_EQ(background.value<QBrush>().color(), cases[row].colour);
        EXPECT_EQ(background.value<QBrush>().style(), Qt::SolidPattern);
        // Only the path column is coloured, and no column has a tooltip.
        EXPECT_FALSE(model.data(model.index(row, 1), Qt::BackgroundRole).isValid());
        EXPECT_EQ(model.data(model.index(row, 0), Qt::DisplayRole).toString(), "talvo.dock.model");
        EXPECT_FALSE(model.data(model.index(row, 1), Qt::ToolTipRole).isValid());
    }
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Path");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Message");
    EXPECT_FALSE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

// Two handle() calls on the GUI thread put both rows in at once. The reset signal is delivered
// only when events run, and a single reset covers the whole burst.
TEST_F(LogDockTest, MessageOnTheGuiThreadReachesAWatchingViewWithoutDeadlock)
{
    LogModel model(nullptr);
    QTableView view;
    view.setModel(&model);
    view.show();
    int resets = 0;
    // The rows must already be there when the reset arrives, because a view reacting to it reads
    // the model during the signal.
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] {
        ++resets;
        EXPECT_EQ(model.rowCount(), 2); // the view may read at once
    });
    model.handle(message(ERROR, "one"));
    model.handle(message(ERROR, "two"));
    EXPECT_EQ(model.rowCount(), 2);
    QApplication::processEvents();
    EXPECT_EQ(resets, 1); // a burst is announced once
}

// With no model the slider is disabled. Its range is 1 to 6, and position 1 reads "Off". Passing a
// null model keeps it disabled.
TEST_F(LogDockTest, DockStartsOffWithHiddenRowHeaders)
{
    LogDock dock;
    EXPECT_EQ(dock.dockName(), "Log");
    EXPECT_EQ(dock.dockId(), "LOG");
    EXPECT_FALSE(dock.levelSlider()->isEnabled());
    EXPECT_EQ(dock.levelSlider()->minimum(), 1);
    EXPECT_EQ(dock.levelSlider()->maximum(), 6);
    EXPECT_EQ(dock.levelLabel()->text(), "Off");
    EXPECT_TRUE(dock.logView()->verticalHeader()->isHidden());
    dock.setLogModel(nullptr);
    EXPECT_FALSE(dock.levelSlider()->isEnabled());
}

// Each case maps a handler level to a slider position and label, such as 0 to 1 "Off", 10 to 6
// "Debug" and 50 to 2 "Failure". A fresh model and dock are built for every case, so no state
// carries over.
TEST_F(LogDockTest, SetLogModelPlacesTheSliderAtTheHandlersLevel)
{
    const struct
    {
        unsigned level;
        int position;
        const char* label;
    } cases[] = {{0, 1, "Off"}, {10, 6, "Debug"}, {20, 5, "Info"}, {30, 4, "Warning"},
        {40, 3, "Error"}, {50, 2, "Failure"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LogModel model(nullptr);
        model.setLevel(c.level);
        LogDock dock;
        dock.setLogModel(&model);
        EXPECT_EQ(dock.levelSlider()->value(), c.position);
        EXPECT_TRUE(dock.levelSlider()->isEnabled());
        EXPECT_EQ(dock.levelLabel()->text(), c.label);
        EXPECT_EQ(dock.logView()->model(), &model);
        // Placing the slider attaches nothing.
        EXPECT_FALSE(dock.isAttached());
        EXPECT_EQ(root()->level(), rootLevel);
    }
}

// Each position sets the model's level and the root level to the same value and attaches the
// model. At position 6 a DEBUG message is stored. Position 1 detaches the model and puts back the
// saved root level, so even a FAILURE message is no longer stored.
TEST_F(LogDockTest, SliderListensAtItsLevelAndOffRestoresTheRootLevel)
{
    LogModel model(nullptr);
    LogDock dock;
    dock.setLogModel(&model);
    const struct
    {
        int position;
        unsigned level;
        const char* label;
    } cases[] = {{6, 10, "Debug"}, {5, 20, "Info"}, {4, 30, "Warning"}, {3, 40, "Error"},
        {2, 50, "Failure"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        dock.levelSlider()->setValue(c.position);
        EXPECT_EQ(model.level(), c.level);
        EXPECT_EQ(root()->level(), c.level);
        EXPECT_EQ(dock.levelLabel()->text(), c.label);
        EXPECT_TRUE(dock.isAttached());
    }
    dock.levelSlider()->setValue(6);
    Logger* logger = LoggingManager::instance()->getLogger("talvo.dock.slider");
    logger->log(DEBUG, "heard");
    EXPECT_EQ(model.rowCount(), 1);

    dock.levelSlider()->setValue(1);
    EXPECT_EQ(dock.levelLabel()->text(), "Off");
    EXPECT_FALSE(dock.isAttached());
    EXPECT_EQ(root()->level(), rootLevel);
    logger->log(FAILURE, "not heard");
    EXPECT_EQ(model.rowCount(), 1);
}

// Giving the dock another model detaches the one that was listening and restores the root level.
// Destroying the dock while the second model listens does the same, so neither model stores the
// later message.
TEST_F(LogDockTest, DockLetsGoOfItsModelWhenDestroyedOrGivenAnother)
{
    LogModel first(nullptr), second(nullptr);
    {
        LogDock dock;
        dock.setLogModel(&first);
        dock.levelSlider()->setValue(6);
        ASSERT_TRUE(dock.isAttached());
        // A listening model that the dock lets go of stops listening.
        dock.setLogModel(&second);
        EXPECT_FALSE(dock.isAttached());
        EXPECT_EQ(root()->level(), rootLevel);
        dock.levelSlider()->setValue(5);
        ASSERT_TRUE(dock.isAttached());
    }
    EXPECT_EQ(root()->level(), rootLevel);
    root()->log(FAILURE, "after the dock");
    EXPECT_EQ(first.rowCount(), 0);
    EXPECT_EQ(second.rowCount(), 0);
}

namespace {

// Counts calls that arrive once its owner has declared it removed.
class WatchedLogModel : public LogModel
{
public:
    // The flags belong to the test and must outlive the model.
    WatchedLogModel(std::atomic<bool>& removed, std::atomic<int>& late)
        : LogModel(nullptr), mRemoved(removed), mLate(late)
    { }

protected:
    // Counts any call that arrives after the removal flag is set, then hands the message on so the
    // model still stores it.
    void handle_impl(const Message& m) override
    {
        if (mRemoved)
            ++mLate;
        LogModel::handle_impl(m);
    }

private:
    std::atomic<bool>& mRemoved;
    std::atomic<int>& mLate;
};

// Handles events until the condition holds, or a minute has passed, so
// that a loaded machine only makes the test slower; gives the condition.
template<typename Condition>
bool spinUntil(Condition condition)
{
    // Keeps handling events while it polls, so queued signals can arrive. The result of the last
    // check tells the caller whether the condition held before the minute ran out.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 60000)
        QApplication::processEvents();
    return condition();
}

} // namespace

// The model is on the heap so that it can be deleted while the worker is still logging. record
// notes the thread of every reset signal. The vector is locked in case a signal fires off the GUI
// thread, which the last check would catch.
TEST_F(LogDockTest, WorkerThreadLogsWhileAViewWatchesAndTheModelGoes)
{
    std::atomic<bool> removed{false};
    std::atomic<int> late{0};
    auto* model = new WatchedLogModel(removed, late);
    std::mutex threadsMutex;
    std::vector<QThread*> resetThreads;
    auto record = [&] {
        std::lock_guard<std::mutex> lock(threadsMutex);
        resetThreads.push_back(QThread::currentThread());
    };
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, record);
    QObject::connect(model, &QAbstractItemModel::modelReset, record);

    auto dock = std::make_unique<LogDock>();
    dock->setLogModel(model);
    dock->levelSlider()->setValue(6);
    ASSERT_TRUE(dock->isAttached());
    QTableView view;
    view.setModel(model);
    view.show();

    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    // Logs FAILURE messages until stop is set. sent counts them, so the test can tell that logging
    // went on.
    std::thread worker([&] {
        Logger* logger = LoggingManager::instance()->getLogger("talvo.dock.worker");
        while (!stop) {
            logger->log(FAILURE, "tick " + std::to_string(sent++));
            std::this_thread::yield();
        }
    });

    // The model trims itself (a reset) once the worker has logged past its
    // bound; the events run until it has, however slow the worker.
    auto resetSeen = [&] {
        std::lock_guard<std::mutex> lock(threadsMutex);
        return !resetThreads.empty();
    };
    // The first reset means the worker has logged past the 1000-row bound.
    EXPECT_TRUE(spinUntil(resetSeen));
    // Each repaint makes the view read the model on the GUI thread while the worker is still
    // adding rows. The row count must never go above the bound.
    for (int i = 0; i < 20; ++i) {
        view.viewport()->repaint();
        EXPECT_LE(model->rowCount(), 1000);
    }
    // Off: the dock removes the handler, which waits for the call in
    // flight; the model may go at once.
    dock->levelSlider()->setValue(1);
    // The flag is set only after the handler has been removed. Any handle_impl call after this
    // point counts as late, and the test expects none before the model is deleted.
    removed = true;
    delete model;
    // The worker goes on logging to a dock without a handler.
    const int sentAfterRemoval = sent.load();
    // Waits for about 100 more messages, to show that logging goes on with no handler. The result
    // is not checked.
    spinUntil([&] { return sent.load() > sentAfterRemoval + 100; });
    // Runs any events still queued, now that the model is gone.
    QApplication::processEvents();
    // The worker is stopped and joined before its counters are read.
    stop = true;
    worker.join();

    EXPECT_GT(sent.load(), 0);
    EXPECT_EQ(late.load(), 0);
    // The vector is locked while it is read. Every reset recorded must have come on the
    // application's own thread.
    std::lock_guard<std::mutex> lock(threadsMutex);
    EXPECT_FALSE(resetThreads.empty());
    for (QThread* thread : resetThreads)
        EXPECT_EQ(thread, QApplication::instance()->thread());
}
