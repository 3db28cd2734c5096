/*
 * Runs the core library's start-up sequence inside the test process against fake module libraries,
 * and checks the exit code, the printed text and the call log that the fake modules append to.
 * runCore puts the module list and the log path into environment variables. It then calls
 * talvo_startup, talvo_init, talvo_run and talvo_teardown in that order and collects both output
 * streams and the log. Each test compares that log with the exact order of create, init, run, exit
 * and destroy lines it expects. Some tests also set switches that the fake module reads, so that
 * its run returns a chosen code or its init throws.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include "NexaBase/Startup.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file into a string. When no module logged anything the file was never made, and
// the result is empty, which AWordWhoseModuleIsMissingFailsWithItsTitle relies on.
std::string slurp(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the four entries like the start-up program does, stopping at the
// first non-zero result, with the given module files.
struct CoreRun
{
    // code holds the first non-zero result of the four entries, or teardown's result when all
    // earlier ones gave zero.
    int code = 0;
    std::string out, err, log;
};

// args are the command words without the program name; modules is a colon-separated list of
// library paths. For example, runCore({"zof"}, Kiv + ":" + Zof) passes argc 2 and argv {"talvo",
// "zof", nullptr}.
CoreRun runCore(std::vector<std::string> args, const std::string& modules)
{
    // One log per process: ctest runs the cases of this file side by side.
    const fs::path log =
        fs::temp_directory_path() / ("talvo-core-test-" + std::to_string(getpid()) + ".log");
    // The fake module appends, so the old log is removed first to leave only this run's lines in
    // it.
    fs::remove(log);
    setenv("FAKE_MODULE_LOG", log.c_str(), 1);
    setenv("TALVO_MODULES", modules.c_str(), 1);
    // args is taken by value, so inserting the program name and taking &a[0] pointers only touch
    // this call's copy; those pointers stay valid while args lives.
    args.insert(args.begin(), "talvo");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    // argv ends in a null pointer like a real one, and argc leaves it out.
    argv.push_back(nullptr);
    std::ostringstream out, err;
    CoreRun r;
    r.code = talvo_startup(static_cast<int>(args.size()), argv.data(), &out, &err);
    // Each later entry runs only while every earlier one returned zero.
    if (r.code == 0)
        r.code = talvo_init();
    if (r.code == 0)
        r.code = talvo_run();
    // Teardown runs even after a failure, so that created modules are destroyed, but its result
    // does not replace the earlier failure code.
    if (r.code == 0)
        r.code = talvo_teardown();
    else
        talvo_teardown();
    r.out = out.str();
    r.err = err.str();
    r.log = slurp(log);
    fs::remove(log);
    unsetenv("TALVO_MODULES");
    return r;
}

// The fake module libraries in FAKE_MODULE_DIR; libold is the one the tests expect to report
// interface version "0.2".
const std::string Dir = FAKE_MODULE_DIR;
const std::string Zof = Dir + "/libzof.so";
const std::string Kiv = Dir + "/libkiv.so";
const std::string Pelt = Dir + "/libpelt.so";
const std::string Old = Dir + "/libold.so";

} // namespace

TEST(Core, HelpListsCommandsAndModules)
{
    // missing.so does not exist, yet help still returns 0 and lists it as not loadable.
    CoreRun r = runCore({"help"}, Pelt + ":" + Old + ":" + Dir + "/missing.so");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Usage: talvo COMMAND"), std::string::npos);
    EXPECT_NE(r.out.find("  pelt\t" + Pelt), std::string::npos);
    EXPECT_NE(r.out.find("interface version \"0.2\""), std::string::npos);
    EXPECT_NE(r.out.find("missing.so (not loadable"), std::string::npos);
    // Help only creates and destroys modules that pass the version check; libold and missing.so
    // never reach the log.
    EXPECT_EQ(r.log, "create pelt\ndestroy pelt\n"); // no init without a command
}

TEST(Core, ZofInitsFrameworkFirstAndEveryInitBeforeRun)
{
    // The list order is kiv, pelt, zof, and creation follows it; zof alone moves to the front for
    // init, exit and destroy, while the others keep the list order.
    CoreRun r = runCore({"zof"}, Kiv + ":" + Pelt + ":" + Zof);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.log,
        "create kiv\ncreate pelt\ncreate zof\n"
        "init zof\ninit kiv\ninit pelt\n"
        "run zof zof\n"
        "exit zof\nexit kiv\nexit pelt\n"
        "destroy zof\ndestroy kiv\ndestroy pelt\n");
}

TEST(Core, RunResultIsTheCommandsResult)
{
    // The fake's run returns atoi of this variable, so 4 must come back unchanged as the
    // sequence's result.
    setenv("FAKE_RUN_RESULT", "4", 1);
    CoreRun r = runCore({"zof"}, Zof);
    unsetenv("FAKE_RUN_RESULT");
    EXPECT_EQ(r.code, 4);
}

TEST(Core, BadModuleIsLeftOutWithReason)
{
    // Old is left out and its reason goes to err, while zof alone still runs to 0.
    CoreRun r = runCore({"zof"}, Zof + ":" + Old);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(
        r.err.find("module " + Old + " left out: interface version \"0.2\", expected \"0.1\""),
        std::string::npos)
        << r.err;
}

TEST(Core, ZofWithoutFrameworkFails)
{
    CoreRun r = runCore({"zof"}, Pelt);
    // 3 is the code expected when the module a command needs is absent.
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("needs the framework module libzof"), std::string::npos);
}

TEST(Core, UnknownWordFails)
{
    // An unknown word gives 2 even with an empty module list.
    CoreRun r = runCore({"frobnicate"}, "");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown command \"frobnicate\""), std::string::npos);
}

TEST(Core, ThrowingInitIsReported)
{
    // The fake's init throws std::runtime_error; the sequence is expected to report its text and
    // end with 4.
    setenv("FAKE_INIT_THROWS", "1", 1);
    CoreRun r = runCore({"zof"}, Zof);
    unsetenv("FAKE_INIT_THROWS");
    EXPECT_EQ(r.code, 4);
    EXPECT_NE(r.err.find("broken init"), std::string::npos);
}

TEST(Core, CalcLoadsOnlyWindowlessModules)
{
    CoreRun r = runCore({"calc"}, Zof + ":" + Pelt);
    // The chemistry library is not beside the test's core library copy of
    // modules, so the command itself may fail; only pelt was loaded and inited.
    EXPECT_EQ(r.log.find("zof"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("init pelt"), std::string::npos) << r.log;
}

TEST(Core, ADeclaredWordRunsTheModuleThatDeclaresIt)
{
    // keys is a word that pelt declares, given here with one file argument.
    CoreRun r = runCore({"keys", "a.sdf"}, Zof + ":" + Pelt);
    EXPECT_EQ(r.code, 0) << r.err;
    // The word's module needs no window, so the framework is not even loaded.
    EXPECT_EQ(r.log, "create pelt\ninit pelt\nrun pelt keys\nexit pelt\ndestroy pelt\n");
}

TEST(Core, AWordWhoseModuleIsMissingFailsWithItsTitle)
{
    CoreRun r = runCore({"keys"}, Zof);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("talvo: the command \"keys\" needs the keys module libpelt, which could "
                         "not be loaded."),
        std::string::npos)
        << r.err;
    // Nothing is created: the failure comes before any module is loaded.
    EXPECT_EQ(r.log, "");
}

TEST(Core, HelpListsTheCommandsTheModulesDeclare)
{
    CoreRun r = runCore({"help"}, Pelt + ":" + Zof);
    EXPECT_EQ(r.code, 0);
    const std::string usage = "Usage: talvo COMMAND [ARGUMENTS]\n\nCommands:\n"
                              "  help      show this text and the modules found\n"
                              "  zof       open the fake window\n"
                              "            and run it\n";
    // rfind(usage, 0) returns 0 only when out starts with usage.
    EXPECT_EQ(r.out.rfind(usage, 0), 0u) << r.out;
    // A declared word shows its usage line, followed by its description indented under it.
    EXPECT_NE(r.out.find("\n  keys FILE [MORE FILES]\n            a word the fake serves\n"),
        std::string::npos)
        << r.out;
    // The framework comes first in the list of modules too.
    EXPECT_LT(r.out.find("  zof\t" + Zof), r.out.find("  pelt\t" + Pelt)) << r.out;
}

TEST(Core, AModuleWithABadDeclarationIsLeftOut)
{
    // A per-process folder holding a copy of libpelt, whose pelt.module declaration file the loop
    // rewrites for each case.
    const fs::path dir =
        fs::temp_directory_path() / ("talvo-core-decl-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::copy_file(Pelt, dir / "libpelt.so", fs::copy_options::overwrite_existing);
    const struct
    {
        const char* text;
        const char* line;
    } cases[] = {
        {"window: maybe\n", "line 1: \"window: maybe\""},
        {"# fine\nframework: sometimes\n", "line 2"},
        {"usage: keys FILE\n", "line 1"},
        {"command: two words\n", "line 1"},
        {"command: keys\ncommand: keys\n", "line 2"},
        {"colour: red\n", "line 1"},
        {"window no\n", "line 1"},
        {"title:\n", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream is destroyed, and so flushed, before runCore reads the declaration.
        std::ofstream(dir / "pelt.module") << c.text;
        CoreRun r = runCore({"help"}, (dir / "libpelt.so").string());
        EXPECT_NE(r.out.find("has a bad line"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
        // A bad declaration keeps the module from even being created.
        EXPECT_EQ(r.log, "") << "the module was loaded";
    }
    fs::remove_all(dir);
}
