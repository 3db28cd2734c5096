#include "WindowFixture.h"

#include "Frame/StartButton.h"
#include "Module/ZOFModule.h"

#include <NexaBase/Command.h>
#include <NexaBase/Logging/Logger.h>

#include <QAction>
#include <QMenu>
#include <QTimer>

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
        timer.start(10000);
    }
    QTimer timer;
};

using ModuleTest = UserDirTest;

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
