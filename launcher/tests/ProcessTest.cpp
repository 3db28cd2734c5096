// Runs the real start-up program from temporary bin/lib layouts beside fake
// core libraries and checks its exit codes and texts.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Holds the exit code (-1 when the program did not exit normally) and the text of both captured
// streams.
struct Result
{
    int code = -1;
    std::string out;
    std::string err;
};

std::string slurp(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The program's own error text. In a sanitized build the runtime may add a
// line of its own ("==PID==WARNING: ...") and, at exit, a report that starts
// with a rule of '='. Both are taken off; a report counts as a failure of
// its own, so that the texts compared below stay the program's.
std::string withoutSanitizerText(const std::string& err)
{
    std::string text = err;
    // A sanitizer's closing report starts with a rule of '=' followed by a line that begins with
    // "==". Everything from there on is reported as a failure and dropped, together with the
    // newline before it.
    const std::size_t rule =
        text.find("=================================================================\n==");
    if (rule != std::string::npos) {
        ADD_FAILURE() << "sanitizer report from the program:\n" << text.substr(rule);
        text.erase(rule > 0 && text[rule - 1] == '\n' ? rule - 1 : rule);
    }
    std::istringstream lines(text);
    std::string own, line;
    while (std::getline(lines, line)) {
        // A runtime line starts with "==", a run of digits and another "==". For example,
        // "==1234==WARNING" has its second "==" at 6, where the digits end. Lines such as "==x=="
        // or "====" are kept.
        const std::size_t pid = line.rfind("==", 0) == 0 ? line.find("==", 2) : std::string::npos;
        const bool runtime =
            pid != std::string::npos && pid > 2 && line.find_first_not_of("0123456789", 2) == pid;
        if (!runtime)
            own += line + (lines.eof() ? "" : "\n");
    }
    return own;
}

// Makes a new folder under /tmp with a lib folder and a copy of the built program. When fake is
// not empty, the named fake library is copied in as lib/libnexa.so. The destructor removes it all.
class Layout
{
public:
    // programDir relative to the root ("bin" or "" for a program outside bin).
    Layout(const std::string& programName, const std::string& fake,
        const std::string& programDir = "bin")
    {
        char tmpl[] = "/tmp/talvo-launcher-XXXXXX";
        mRoot = mkdtemp(tmpl);
        fs::create_directories(mRoot / "lib");
        mProgram = programDir.empty() ? mRoot / programName : mRoot / programDir / programName;
        fs::create_directories(mProgram.parent_path());
        fs::copy_file(TALVO_PROGRAM, mProgram);
        if (!fake.empty())
            fs::copy_file(
                std::string(FAKE_DIR) + "/libfake_core_" + fake + ".so", mRoot / "lib/libnexa.so");
    }
    ~Layout() { fs::remove_all(mRoot); }

    Result run(const std::string& args, const std::string& env = "")
    {
        const fs::path out = mRoot / "out.txt", err = mRoot / "err.txt";
        // The environment settings and the arguments reach the shell unquoted, so "calc 'a b' x"
        // arrives as three arguments; only the paths are quoted.
        std::string cmd = "env " + env + " '" + mProgram.string() + "' " + args + " >'" +
            out.string() + "' 2>'" + err.string() + "'";
        int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(out);
        r.err = withoutSanitizerText(slurp(err));
        return r;
    }
    const fs::path& root() const { return mRoot; }

private:
    fs::path mRoot;
    fs::path mProgram;
};

const std::string Prefix = "A critical error occurred while starting TALVO: ";

} // namespace

// With no arguments and a plain name, the launcher supplies "help", so the fake sees argc 2 and an
// argument vector that ends in null.
TEST(LauncherProcess, SuccessfulRunCallsEntriesInOrderWithDefaultWord)
{
    Layout l("talvo", "all");
    Result r = l.run("");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "startup argc=2 [help] null-terminated\ninit\nrun\nteardown\n");
    EXPECT_EQ(r.err, "");
}

// A windowed start with no arguments sends the failure to the default message function, which
// writes "title: text" to standard error. The code that init returned becomes the exit code.
TEST(LauncherProcess, WindowedNameSuppliesZofAndUsesTheBox)
{
    Layout l("talvow", "all");
    Result r = l.run("", "FAKE_INIT=7");
    EXPECT_EQ(r.code, 7);
    EXPECT_EQ(r.out, "startup argc=2 [zof] null-terminated\ninit\n"); // run, teardown not called
    EXPECT_EQ(r.err, "TALVO Application Error: TALVO Error Code: 7\n");
}

// With arguments, the windowed name does not use the box, so only the report text appears.
TEST(LauncherProcess, ArgumentsPassUnchangedAndFailuresGoToErrorStream)
{
    Layout l("talvow", "all");
    Result r = l.run("calc 'a b' x", "FAKE_RUN=9");
    EXPECT_EQ(r.code, 9);
    EXPECT_EQ(r.out, "startup argc=4 [calc] [a b] [x] null-terminated\ninit\nrun\n");
    EXPECT_EQ(r.err, "TALVO Error Code: 9\n");
}

TEST(LauncherProcess, EntryResultsAreReported)
{
    struct Case
    {
        const char* env;
        int code;
        const char* text;
    };
    // 256 is reported as it is, but the process exits with 1 because its low byte is 0.
    for (const Case& c : {Case{"FAKE_STARTUP=3", 3, "TALVO Error Code: 3\n"},
             Case{"FAKE_TEARDOWN=42", 42, "TALVO Error Code: 42\n"},
             Case{"FAKE_INIT=256", 1, "TALVO Error Code: 256\n"}}) {
        Layout l("talvo", "all");
        Result r = l.run("help", c.env);
        EXPECT_EQ(r.code, c.code) << c.env;
        EXPECT_EQ(r.err, c.text) << c.env;
    }
}

TEST(LauncherProcess, MissingCoreLibraryGives101)
{
    // An empty fake name leaves lib empty, so the library cannot load. Only the start and the end
    // of the message are checked, since the system text between them varies.
    Layout l("talvo", "");
    Result r = l.run("help");
    EXPECT_EQ(r.code, 101);
    const std::string lib = (l.root() / "lib/libnexa.so").string();
    EXPECT_EQ(r.err.rfind(Prefix + "Could not load libnexa.so from " + lib + " (<", 0), 0u)
        << r.err;
    EXPECT_NE(r.err.find(") :-(\nTALVO Error Code: 101\n"), std::string::npos) << r.err;
}

TEST(LauncherProcess, NoEntriesGivesFourLinesAnd102)
{
    // The "none" fake exports no entry, so all four resolve lines come before the report, in entry
    // order.
    Layout l("talvo", "none");
    Result r = l.run("help");
    EXPECT_EQ(r.code, 102);
    std::istringstream lines(r.err);
    std::string line;
    for (const char* name : {"talvo_startup", "talvo_init", "talvo_run", "talvo_teardown"}) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(
            line.rfind(Prefix + "Could not resolve symbol " + name + " in libnexa.so (<", 0), 0u)
            << line;
    }
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "TALVO Error Code: 102");
}

TEST(LauncherProcess, FirstMissingEntryDecidesTheCode)
{
    // This fake has startup and run only. Lines are printed for the two missing entries, and init,
    // the first of them in order, decides 103.
    Layout l("talvo", "startup_run");
    Result r = l.run("help");
    EXPECT_EQ(r.code, 103);
    EXPECT_NE(r.err.find("symbol talvo_init"), std::string::npos);
    EXPECT_NE(r.err.find("symbol talvo_teardown"), std::string::npos);
    EXPECT_EQ(r.err.find("symbol talvo_run"), std::string::npos);
    EXPECT_EQ(r.out, ""); // startup is never called
}

TEST(LauncherProcess, MissingRunOrTeardownGive104And105)
{
    struct Case
    {
        const char* fake;
        int code;
        const char* name;
    };
    for (const Case& c :
        {Case{"no_run", 104, "talvo_run"}, Case{"no_teardown", 105, "talvo_teardown"}}) {
        Layout l("talvo", c.fake);
        Result r = l.run("help");
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(
            r.err.find(std::string("symbol ") + c.name + " in libnexa.so"), std::string::npos);
        EXPECT_NE(
            r.err.find("TALVO Error Code: " + std::to_string(c.code) + "\n"), std::string::npos);
    }
}

// Runs the build's own program with no arguments in its real installed layout and expects success.
TEST(LauncherProcess, RealCoreLibraryPrintsHelp)
{
    // The installed layout of this build: bin/talvo beside lib/libnexa.so.
    std::string cmd = "env TALVO_MODULES= '" + std::string(TALVO_PROGRAM) + "' >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(LauncherProcess, ProgramOutsideBinLooksInSiblingLib)
{
    // root/app/talvo -> root/app/../lib/libnexa.so
    Layout l("talvo", "all", "app");
    Result r = l.run("");
    EXPECT_EQ(r.code, 0);
}

TEST(LauncherProcess, InstallationUnderALongPrefixStarts)
{
    Layout l("talvo", "all");
    fs::path deep = l.root();
    // Folders of 40 characters are added until the prefix is at least 300 characters long.
    while (deep.string().size() < 300)
        deep /= std::string(40, 'd');
    fs::create_directories(deep / "bin");
    fs::create_directories(deep / "lib");
    fs::copy_file(TALVO_PROGRAM, deep / "bin/talvo");
    fs::copy_file(l.root() / "lib/libnexa.so", deep / "lib/libnexa.so");
    // The program starts without env or arguments, so the default word must reach the fake's
    // startup.
    const std::string cmd = "'" + (deep / "bin/talvo").string() + "' >'" +
        (l.root() / "out.txt").string() + "' 2>'" + (l.root() / "err.txt").string() + "'";
    const int status = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(l.root() / "err.txt");
    EXPECT_EQ(slurp(l.root() / "out.txt").rfind("startup argc=2 [help]", 0), 0u);
}

TEST(LauncherProcess, OwnPathBeyondTheSystemLimitGives10WithoutBox)
{
    Layout l("talvo", "all");
    const std::string err = (l.root() / "err.txt").string();
    const std::string step(40, 'd');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No absolute path this long can be named: the folders are made and
        // entered one by one, and the program is started by a relative path.
        if (chdir(l.root().c_str()) != 0)
            _exit(99);
        // 110 steps of 41 characters make the working folder's path more than 4,500 characters
        // long.
        for (int i = 0; i < 110; ++i)
            if (mkdir(step.c_str(), 0700) != 0 || chdir(step.c_str()) != 0)
                _exit(99);
        std::error_code ec;
        fs::create_directory("bin", ec);
        fs::copy_file(TALVO_PROGRAM, "bin/talvow", ec);
        const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Exit codes 99 and 98 mark a failure of this set-up or of execl, not of the launcher.
        if (ec || fd < 0 || dup2(fd, 2) < 0)
            _exit(99);
        execl("./bin/talvow", "talvow", static_cast<char*>(nullptr));
        _exit(98);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The launcher cannot get its own path and stops with 10 before it decides on the message box.
    // That is why a plain line appears on standard error even though the name is talvow.
    EXPECT_EQ(WEXITSTATUS(status), 10);
    EXPECT_EQ(withoutSanitizerText(slurp(err)),
        Prefix + "Could not locate path to TALVO executable :-(\n");
    // A tree this deep is removed by the system tool, which never names it
    // by one absolute path.
    EXPECT_EQ(std::system(("rm -rf '" + (l.root() / step).string() + "'").c_str()), 0);
}
