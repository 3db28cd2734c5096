/*
 * Tests the logger tree, level filtering on loggers and handlers, handler removal while calls run
 * on other threads or from inside the handler itself, keyed mutexes, and the folders that System
 * derives from the environment. Collect records every message it is handed. A test attaches it to
 * a logger, logs, detaches it and then inspects what arrived. SlowHandler and SelfRemovingHandler
 * build the two removal cases: one holds a call open on another thread, and the other removes
 * itself in the middle of its own call.
 */
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include "NexaBase/Locker.h"
#include "NexaBase/Logging.h"
#include "NexaBase/Mutex.h"
#include "NexaBase/System.h"

using namespace NexaBase;
using namespace NexaBase::Logging;

namespace {
// Copies each delivered message into got; tests read got only after removing the handler, so no
// further messages can arrive.
class Collect : public Handler
{
public:
    std::vector<Message> got;

protected:
    void handle_impl(const Message& m) override { got.push_back(m); }
};
} // namespace

TEST(Logging, StreamWritesOneLineOnlyWhenEnabled)
{
    Logger* root = LoggingManager::instance()->root();
    // getLogger makes the missing intermediate loggers: the parent of talvo.test.child is
    // talvo.test.
    Logger* child = LoggingManager::instance()->getLogger("talvo.test.child");
    EXPECT_EQ(child->parent()->path(), "talvo.test");
    Collect c;
    // Level 0 lets every message past the handler's own filter, so only the logger levels decide.
    c.setLevel(0);
    root->addHandler(&c);
    {
        Stream s = child->failure();
        ASSERT_TRUE(s.init());
        // The endl does not split the message: after the block, exactly one message arrives, with
        // no trailing newline.
        s << "split_mode: " << 3 << std::endl;
    }
    {
        Stream s = child->debug(); // below the root's default level
        EXPECT_FALSE(s.init());
        // Writing to a disabled stream is swallowed without producing a message.
        s << "dropped";
    }
    root->removeHandler(&c);
    ASSERT_EQ(c.got.size(), 1u);
    EXPECT_EQ(c.got[0].text, "split_mode: 3");
    EXPECT_EQ(c.got[0].level, FAILURE);
    // The message records the logger it was made on, not the root where the handler is attached.
    EXPECT_EQ(c.got[0].logger, child);
}

TEST(Logging, HandlerLevelFiltersAndLevelNames)
{
    Logger* l = LoggingManager::instance()->getLogger("talvo.levels");
    // The logger passes everything from DEBUG upward; the handler at WARNING then drops INFO and
    // keeps ERROR.
    l->setLevel(DEBUG);
    Collect c;
    c.setLevel(WARNING);
    l->addHandler(&c);
    l->log(INFO, "quiet");
    l->log(ERROR, "loud");
    l->removeHandler(&c);
    ASSERT_EQ(c.got.size(), 1u);
    EXPECT_EQ(c.got[0].text, "loud");
    EXPECT_EQ(LoggingManager::levelName(WARNING), "WARNING");
    EXPECT_EQ(LoggingManager::levelName(FAILURE), "FAILURE");
}

namespace {
// Holds a call open until told, then lingers before it returns, so that a
// removal that does not wait would come back while the call still runs.
class SlowHandler : public Handler
{
public:
    // entered is set on entry, release by the test, and finished only after the 50 ms linger.
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};

protected:
    void handle_impl(const Message&) override
    {
        entered = true;
        while (!release)
            std::this_thread::yield();
        // The linger makes a removal that returned early come back before finished is set.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    }
};

// Removes itself from its logger while it handles a message, and logs.
class SelfRemovingHandler : public Handler
{
public:
    explicit SelfRemovingHandler(Logger* l) : logger(l) { }
    Logger* logger;
    int calls = 0;

protected:
    void handle_impl(const Message&) override
    {
        ++calls;
        // Removal from inside the handler's own call must not block on that call.
        logger->removeHandler(this);
        // This nested message is logged after the removal, so it must not reach this handler;
        // calls stays at 1.
        logger->log(FAILURE, "from inside");
    }
};
} // namespace

TEST(Logging, RemovalWaitsForCallsInFlightOnOtherThreads)
{
    Logger* l = LoggingManager::instance()->getLogger("talvo.removal");
    l->setLevel(DEBUG);
    auto handler = std::make_unique<SlowHandler>();
    l->addHandler(handler.get());
    std::thread worker([&] { l->log(ERROR, "slow"); });
    // The test waits until the worker is inside the handler before releasing and removing it.
    while (!handler->entered)
        std::this_thread::yield();
    // release is set before removeHandler, so the call can end, and the removal has to block until
    // it does.
    handler->release = true;
    l->removeHandler(handler.get());
    // The call has returned: the handler may go now.
    EXPECT_TRUE(handler->finished);
    handler.reset();
    worker.join();
    l->log(ERROR, "after removal"); // reaches no freed handler
}

TEST(Logging, HandlerMayRemoveItselfWhileHandling)
{
    Logger* l = LoggingManager::instance()->getLogger("talvo.selfremoval");
    l->setLevel(DEBUG);
    SelfRemovingHandler h(l);
    l->addHandler(&h);
    l->log(ERROR, "once");
    l->log(ERROR, "twice");
    // Neither the nested message nor "twice" reaches the removed handler.
    EXPECT_EQ(h.calls, 1);
}

TEST(Mutex, ObjectsOfOneKeyExcludeEachOther)
{
    // A Mutex is keyed by an address: objects built on the same address share one lock.
    int key = 0;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                // Each pass builds a new object, so only the shared key keeps the four threads
                // apart; 4 × 20000 increments reach 80000 only if they exclude each other.
                Mutex m(&key); // a fresh object each time, same key
                Locker lock(m);
                ++counter;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 80000);
    Mutex a(&key), b(&counter);
    a.lock();
    // A different key is independent: b locks while a is held.
    EXPECT_TRUE(b.tryLock());
    Mutex a2(&key);
    // A second object on a key that is already held reports it taken, even from the same thread.
    EXPECT_FALSE(a2.tryLock());
    b.unlock();
    a.unlock();
}

TEST(System, FoldersFollowTheEnvironment)
{
    // The previous value is saved so the variable can be restored or unset afterwards.
    const char* const before = std::getenv("TALVO_USER_DIR");
    const bool hadUserDir = before != nullptr;
    const std::string previous = hadUserDir ? before : "";
    // haveUserDir is expected true for a nested path under the test's temp folder and false for a
    // path under /proc.
    const std::string dir = ::testing::TempDir() + "talvo-user/nested";
    setenv("TALVO_USER_DIR", dir.c_str(), 1);
    EXPECT_TRUE(System::instance().haveUserDir());
    EXPECT_EQ(System::instance().userDir(), dir);
    setenv("TALVO_USER_DIR", "/proc/forbidden/talvo", 1);
    EXPECT_FALSE(System::instance().haveUserDir());
    if (hadUserDir)
        setenv("TALVO_USER_DIR", previous.c_str(), 1);
    else
        unsetenv("TALVO_USER_DIR");
    setenv("TALVO_HELP_DIR", "/some/help", 1);
    EXPECT_EQ(System::instance().helpDir(), "/some/help");
    unsetenv("TALVO_HELP_DIR");
    // The installation's help folder is written plainly: the parent of the
    // library folder, not "lib/..".
    const std::string help = System::instance().helpDir();
    EXPECT_EQ(help.find("/../"), std::string::npos) << help;
    EXPECT_EQ(help.find("/./"), std::string::npos) << help;
    ASSERT_EQ(help.front(), '/');
    const std::string lib = System::instance().libDir();
    struct stat fromLib, shown;
    // Comparing device and inode checks that both spellings name the same folder.
    ASSERT_EQ(stat((lib + "/../share/talvo/help").c_str(), &fromLib), 0);
    ASSERT_EQ(stat(help.c_str(), &shown), 0);
    EXPECT_EQ(fromLib.st_ino, shown.st_ino);
    EXPECT_EQ(fromLib.st_dev, shown.st_dev);
    // demangle writes const after the type it qualifies.
    EXPECT_EQ(System::demangle(typeid(const int*)), "int const*");
}
