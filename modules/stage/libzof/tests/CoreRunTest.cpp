/*
 * Starts the whole program through the startup API, with the module list set in the environment. A
 * zero-delay timer then triggers "Exit TALVO" from the start button's menu. A 60-second guard
 * timer calls exit(99), so the loop still returns if that menu path never ends it.
 */
#include "WindowFixture.h"

#include "Frame/StartButton.h"

#include <NexaBase/Startup.h>

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <sstream>

// The core library runs the command "zof" through this module: init makes
// the window, run returns when "Exit TALVO" ends the loop, with code 0.
TEST_F(UserDirTest, CoreLibraryRunsTheWorkbenchUntilExitTalvo)
{
    // No window may exist yet; otherwise the check after init would pass without init having made
    // one.
    ASSERT_EQ(ZOF::instance(), nullptr);
    ::setenv("TALVO_MODULES", TALVO_BUILD_DIR "/lib/libzof.so", 1);
    std::ostringstream out, err;
    static char program[] = "talvow";
    static char word[] = "zof";
    char* argv[] = {program, word, nullptr};
    // argv must stay alive and writable during the call, so static arrays are used; argc 2 leaves
    // out the trailing null.
    ASSERT_EQ(talvo_startup(2, argv, &out, &err), 0) << err.str();
    ASSERT_EQ(talvo_init(), 0) << err.str();
    ::unsetenv("TALVO_MODULES");
    ASSERT_TRUE(ZOF::instance());

    // A zero-delay timer fires only once talvo_run has entered the event loop, so the exit is
    // triggered in a running loop.
    QTimer::singleShot(0, [] {
        auto* start = ZOF::instance()->findChild<StartButton*>(QStringLiteral("ZOFStart"));
        for (QAction* a : start->menu()->actions())
            if (a->text() == QStringLiteral("Exit TALVO"))
                a->trigger();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(60000);
    EXPECT_EQ(talvo_run(), 0) << err.str();
    EXPECT_EQ(talvo_teardown(), 0) << err.str();
    EXPECT_EQ(ZOF::instance(), nullptr);
}
