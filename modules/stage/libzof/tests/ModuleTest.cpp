#include "WindowFixture.h"

#include "Frame/PageButton.h"
#include "Frame/StartButton.h"
#include "Module/ZOFModule.h"

#include <ZOF/Contents/WidgetContent.h>
#include <ZOF/Module/StandardPages.h>

#include <NexaBase/Command.h>
#include <NexaBase/Logging/Logger.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

namespace {

QAction* exitEntry()
{
    auto* start = ZOF::instance()->findChild<StartButton*>(QStringLiteral("ZOFStart"));
    for (QAction* a : start->menu()->actions())
        if (a->text() == QStringLiteral("Exit TALVO"))
            return a;
    return nullptr;
}

// Ends a loop that nothing else ends, so that a broken exit fails the test
// instead of hanging it.
struct LoopGuard
{
    LoopGuard()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        timer.start(60000);
    }
    QTimer timer;
};

using ModuleTest = UserDirTest;

// A widget whose click fails, as the grid's Shift+click once did.
class FailingWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        throw std::runtime_error("No record at this position <4>.");
    }
};

int linesNaming(const LogCollector& log, const QString& text)
{
    int count = 0;
    for (const QString& line : log.lines())
        count += line.contains(text);
    return count;
}

} // namespace

TEST_F(ModuleTest, ExportsAnswerAndExitWithoutInitDoesNothing)
{
    EXPECT_EQ(getTalvoCppModuleInterfaceVersion(), "0.1");
    destroyTalvoCppModule(nullptr);
    NexaBase::CppModule* module = createTalvoCppModule(NexaBase::ModuleInfo{"zof", "libzof.so"});
    ASSERT_TRUE(module);
    EXPECT_EQ(zof_logger().path(), "talvo.zof");
    module->exit();
    EXPECT_EQ(ZOF::instance(), nullptr);
    destroyTalvoCppModule(module);
}

TEST_F(ModuleTest, RunShowsTheWindowUntilExitOrClose)
{
    ASSERT_EQ(ZOF::instance(), nullptr);
    NexaBase::CppModule* module = createTalvoCppModule(NexaBase::ModuleInfo{"zof", "libzof.so"});
    module->init();
    ASSERT_TRUE(ZOF::instance());
    EXPECT_EQ(QtApplication::instance()->name(), "Talvo Application Framework");
    EXPECT_FALSE(ZOF::icon(QStringLiteral("zof|tab_close.svg")).isEmpty());
    ASSERT_TRUE(exitEntry());

    NexaBase::Command command("zof", {}, nullptr, nullptr);
    {
        LoopGuard guard;
        QTimer::singleShot(0, [] { exitEntry()->trigger(); });
        EXPECT_EQ(module->run(command), 0);
    }
    {
        LoopGuard guard;
        QTimer::singleShot(0, [] { ZOF::instance()->close(); });
        EXPECT_EQ(module->run(command), 0);
    }
    module->exit();
    EXPECT_EQ(ZOF::instance(), nullptr);
    destroyTalvoCppModule(module);
}

// An exception that escapes a handler is logged, shown once in the error
// box once the event is over, and the window goes on; one during the box is
// logged only. After exit the boundary logs only.
TEST_F(ModuleTest, AFailingHandlerIsShownOnceAndTheWindowGoesOn)
{
    NexaBase::CppModule* module = createTalvoCppModule(NexaBase::ModuleInfo{"zof", "libzof.so"});
    module->init();
    ZOF* window = ZOF::instance();
    ASSERT_TRUE(window);
    addStandardPages(window);
    window->setCurrentIndex(1);
    window->show();
    LogCollector log;
    const QString reason = QStringLiteral("No record at this position <4>.");
    const QString told =
        QStringLiteral("KIV could not complete the last action. | ") + reason.toHtmlEscaped();

    auto* failing = new FailingWidget(window->currentContent());
    failing->setGeometry(0, 0, 40, 40);
    failing->show();
    QTest::mouseClick(failing, Qt::LeftButton);
    QTest::mouseClick(failing, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(linesNaming(log, reason), 2);
    EXPECT_TRUE(errors.isEmpty()); // not inside the event
    // The box comes once; a failure while it is up is logged only.
    ZOFDialogs::errorMessage = [&](const QString& text, const QString& info) {
        errors << text + QStringLiteral(" | ") + info;
        QTest::mouseClick(failing, Qt::LeftButton);
    };
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{told});
    EXPECT_EQ(linesNaming(log, reason), 3);

    // The window is alive and answers: a page button switches the page,
    // and a later failure gets its own box.
    ASSERT_EQ(ZOF::instance(), window);
    auto* welcome = window->findChild<PageButton*>(PageButton::nameFor(window->content(0)));
    ASSERT_TRUE(welcome);
    QTest::mouseClick(welcome->button(), Qt::LeftButton);
    EXPECT_EQ(window->currentIndex(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.size(), 1);
    QTest::mouseClick(failing, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.size(), 2);

    module->exit();
    FailingWidget alone;
    alone.show();
    QTest::mouseClick(&alone, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(linesNaming(log, reason), 6);
    destroyTalvoCppModule(module);
}
