// The command "talvo calc", with the structural keys and the CSRML
// calculators, the way the core library starts them before the command.

#include "CalcCommand.h"
#include "CalcMDLKeys.h"

#include <NexaBase/Command.h>
#include <CsrmlCalculators/CsrmlCalculators.h>
#include <Talvo/PropertyManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <sstream>
#include <sys/wait.h>
#include <string>
#include <vector>

namespace {

// Joins the name to FIXTURE_DIR, a path the build defines; nothing checks that the file exists, so
// the cases for a missing file use it too.
std::string fixture(const std::string& file)
{
    return std::string(FIXTURE_DIR) + "/" + file;
}

void registerCalculators()
{
    // The check keeps repeated calls in one test process from registering the CalcMDLKeys creator
    // twice; registerCsrmlCalculators needs no check because its declaration says calls after the
    // first do nothing.
    if (!Talvo::PropertyManager::instance().hasCalculatorCreator("CalcMDLKeys"))
        Talvo::CalcMDLKeys::registerCreator();
    Talvo::registerCsrmlCalculators();
}

// One in-process run of the command: its return code and the text written to its output and error
// streams.
struct CalcRun
{
    int code;
    std::string out;
    std::string err;
};

CalcRun calc(const std::vector<std::string>& args)
{
    // Registering on every call lets any test call calc alone, in any order.
    registerCalculators();
    std::ostringstream out, err;
    // The word "calc" is the command's name, not one of its arguments, so args starts at the
    // options or the calculator.
    const int code = CalcCommand::run(NexaBase::Command("calc", args, &out, &err));
    return {code, out.str(), err.str()};
}

// Splits on '\n'. getline drops the final newline, so "a\nb\n" gives two entries and "" gives
// none.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST(CalcCommand, PrintsOneLinePerRecordAndGoesOnAfterABrokenRecord)
{
    // Each bit length is paired with the key count its line must carry: Basic gives 166 bits and
    // Extended gives 320.
    for (const auto& [bitlength, length] :
        {std::pair<const char*, std::size_t>{"Basic", 166}, {"Extended", 320}}) {
        const CalcRun r = calc({"CalcMDLKeys", "M_MDLKEYS", std::string("Bitlength=") + bitlength,
            fixture("calc.sdf")});
        // calc.sdf holds three records and the middle one is broken; the run still returns 0,
        // because a failed record only changes its own line.
        EXPECT_EQ(r.code, 0) << r.err;
        const std::vector<std::string> out = lines(r.out);
        ASSERT_EQ(out.size(), 3u) << r.out;
        EXPECT_EQ(out[0].substr(0, 8), "benzene\t");
        // A line is the name, a tab and one character per key: "benzene\t" is 8 characters, so a
        // Basic line is 8 + 166 = 174 characters.
        EXPECT_EQ(out[0].size(), 8 + length);
        // The search starts after the tab, so only the key characters must all be '0' or '1'.
        EXPECT_EQ(out[0].find_first_not_of("01", 8), std::string::npos);
        EXPECT_EQ(out[1].substr(0, 7), "broken\t");
        EXPECT_NE(out[1].find("error"), std::string::npos) << out[1];
        EXPECT_EQ(out[2].substr(0, 6), "water\t");
        EXPECT_EQ(out[2].size(), 6 + length);
    }
}

TEST(CalcCommand, TakesTheCalculatorsDefaultWithoutParameters)
{
    const CalcRun r = calc({"CalcMDLKeys", "M_MDLKEYS", fixture("calc.sdf")});
    EXPECT_EQ(r.code, 0) << r.err;
    // Without Bitlength= the calculator's default applies; only the line count is checked, not the
    // width.
    EXPECT_EQ(lines(r.out).size(), 3u);
}

TEST(CalcCommand, RefusesBadCallsWithAMessage)
{
    struct
    {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"CalcMDLKeys", "M_MDLKEYS"}, "usage"},
        {{}, "usage"},
        {{"CalcNothing", "M_NOTHING", fixture("calc.sdf")}, "unknown calculator"},
        {{"CalcMDLKeys", "M_MDLKEYS", "Bitlength=Basic", fixture("missing.sdf")},
            "cannot open the file \"" + fixture("missing.sdf") +
                "\": No such file or directory.\n"},
        {{"CalcMDLKeys", "M_MDLKEYS", FIXTURE_DIR},
            "cannot open the file \"" FIXTURE_DIR "\": Is a directory.\n"},
        {{"CalcMDLKeys", "M_MDLKEYS", "Width=3", fixture("calc.sdf")}, "no parameter \"Width\""},
        {{"CalcMDLKeys", "M_MDLKEY", fixture("calc.sdf")}, "computes no property \"M_MDLKEY\""},
        {{"CalcMDLKeys", "M_MDLKEYS", "Basic", fixture("calc.sdf")}, "NAME=VALUE"},
    };
    // Each bad call must fail with a nonzero code, name its reason on the error stream and print
    // nothing, so a refusal comes before any record is written.
    for (const auto& c : cases) {
        const CalcRun r = calc(c.args);
        EXPECT_NE(r.code, 0) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// A file of the text given, in a fresh folder of the test's own.
std::string writeFile(const std::string& name, const std::string& text)
{
    // The folder name carries the process id, so test processes running at once do not share
    // files. create_directories does nothing when the folder already exists, and a second write of
    // the same name replaces the file.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("calc_command_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    // The unnamed stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned. Binary mode and the string's own length keep embedded
    // NUL bytes.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The reader's reason, as the window's box gives it, ends the message.
TEST(CalcCommand, AnUnreadableFileGetsTheReadersReason)
{
    const struct
    {
        std::string path;
        const char* reason;
    } cases[] = {
        {writeFile("binary.sdf", std::string("\x89PNG\r\n\0\0\x01", 9)),
            "cannot be read: the file holds NUL bytes (binary data). None of its records can be "
            "read.\n"},
        {writeFile("empty.smi", ""), "cannot be read: the file is empty.\n"},
        {writeFile("prose.sdf", "no structure\n"),
            "cannot be read: the file holds no counts line of a Mol block (V2000 or V3000). None "
            "of its records can be read.\n"},
    };
    for (const auto& c : cases) {
        const CalcRun r = calc({"CalcMDLKeys", "M_MDLKEYS", c.path});
        // An unreadable input file ends the run with 4. Bad calls give 2 and output that cannot be
        // written gives 5, as the other tests expect.
        EXPECT_EQ(r.code, 4);
        // The whole error text is pinned: the command's prefix, the quoted path and the reader's
        // reason.
        EXPECT_EQ(r.err, "talvo calc: the file \"" + c.path + "\" " + c.reason);
        EXPECT_EQ(r.out, "");
    }
}

TEST(CalcCommand, RefusesParameterValuesTheCalculatorDoesNotKnow)
{
    const std::string empty = writeFile("empty.xml", "");
    const std::string broken = writeFile("broken.xml", "<csrml><subgraph id=\"a\">");
    const std::string other = writeFile("other.xml", "<keys><subgraph id=\"a\"/></keys>");
    const std::string none =
        writeFile("none.csrml", "<csrml><annotationEntity id=\"SSM\"/></csrml>");
    const std::string binary = writeFile("binary.xml", std::string("\x89PNG\r\n\0\0", 8));
    struct
    {
        std::vector<std::string> args;
        // Every case must be refused while the parameters are checked, before any record is read;
        // the input file is appended below.
        const char* message;
    } cases[] = {
        {{"CalcMDLKeys", "M_MDLKEYS", "Bitlength=basic"}, "takes \"Basic\" or \"Extended\""},
        {{"CalcMDLKeys", "M_MDLKEYS", "Bitlength=Foo"}, "takes \"Basic\" or \"Extended\""},
        {{"CalcMDLKeys", "M_MDLKEYS", "Bitlength="}, "takes \"Basic\" or \"Extended\""},
        {{"CalcFingerprint", "M_FINGERPRINT"}, "needs the parameter \"CSRML_FILE\""},
        {{"CalcFingerprint", "M_FINGERPRINT", "CSRML_FILE="}, "needs the parameter"},
        {{"CalcFingerprint", "M_FINGERPRINT", "CSRML_FILE=" + fixture("none.xml")},
            "cannot be read"},
        {{"CalcFingerprint", "M_FINGERPRINT", "CSRML_FILE=/tmp"}, "cannot be read"},
        {{"CalcFingerprint", "M_FINGERPRINT", "CSRML_FILE=" + empty}, "cannot be read or is empty"},
        // Readable but not a CSRML file the calculators can use.
        {{"CalcFingerprint", "M_FINGERPRINT", "CSRML_FILE=" + broken},
            "\" cannot be used: the file is not well-formed XML"},
        {{"CalcJOV", "M_JOV_MATCHING_GROUPS", "CSRML_FILE=" + broken, "RULE=a"},
            "\" cannot be used: the file is not well-formed XML"},
        {{"CalcFingerprint", "M_FINGERPRINT", "CSRML_FILE=" + other},
            "cannot be used: the root element is <keys>, not <csrml>."},
        {{"CalcFingerprint", "M_FINGERPRINT", "CSRML_FILE=" + none},
            "cannot be used: the file holds no subgraph."},
        {{"CalcFingerprint", "M_FINGERPRINT", "CSRML_FILE=" + binary}, "cannot be used: "},
    };
    // Not const, because each case's own arguments gain the input file, which must come after the
    // parameters.
    for (auto& c : cases) {
        c.args.push_back(fixture("calc.sdf"));
        const CalcRun r = calc(c.args);
        EXPECT_NE(r.code, 0) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // A usable file passes the same checks.
    const std::string ok = writeFile("ok.csrml",
        "<csrml><annotationEntity id=\"SSM\" featureKey=\"substructureMatch\"/>"
        "<subgraph id=\"o\"><structure id=\"o1\"><annotation entity=\"SSM\"/>"
        "<atom id=\"a1\" element=\"O\" x=\"1\" y=\"1\"/></structure></subgraph></csrml>");
    const CalcRun r =
        calc({"CalcFingerprint", "M_FINGERPRINT", "CSRML_FILE=" + ok, fixture("calc.sdf")});
    // With a usable CSRML file the same input gives three lines again; the broken record still
    // takes its line.
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lines(r.out).size(), 3u) << r.out;
}

// A fingerprint line is the text of its list of truth values whatever its
// length (this one is written in several pieces) and the threads.
TEST(CalcCommand, WritesALongFingerprintAsItsListsText)
{
    // 15,000 repeats of three one-atom subgraphs (C, O, N) make 45,000 subgraphs, so the
    // fingerprint line is long enough to be written in pieces.
    const unsigned repeats = 15000;
    std::string csrml = "<csrml>";
    for (unsigned i = 0; i < repeats; ++i)
        for (const char* element : {"C", "O", "N"})
            csrml += std::string("<subgraph><structure><atom element=\"") + element +
                "\"/></structure></subgraph>";
    const std::string file = writeFile("long.csrml", csrml + "</csrml>");
    // Builds the expected values: with two repeats, "1;0;0" gives "1;0;0;1;0;0". Each truth value
    // is one character and ';' separates them.
    auto row = [&](const char* three) {
        std::string text;
        for (unsigned i = 0; i < repeats; ++i)
            text += (i == 0 ? "" : ";") + std::string(three);
        return text;
    };
    // One thread and eight threads must give the same text.
    for (const char* threads : {"1", "8"}) {
        const CalcRun r = calc({"--threads", threads, "CalcFingerprint", "M_FINGERPRINT",
            "CSRML_FILE=" + file, fixture("calc.sdf")});
        ASSERT_EQ(r.code, 0) << r.err;
        const std::vector<std::string> out = lines(r.out);
        ASSERT_EQ(out.size(), 3u);
        // EXPECT_TRUE on == rather than EXPECT_EQ, so a mismatch does not print two strings of
        // about 90,000 characters (45,000 values and 44,999 separators).
        EXPECT_TRUE(out[0] == "benzene\t" + row("1;0;0")) << threads;
        // "broken\terror:" is 13 characters: the name, the tab and "error:".
        EXPECT_EQ(out[1].compare(0, 13, "broken\terror:"), 0) << out[1];
        EXPECT_TRUE(out[2] == "water\t" + row("0;1;0")) << threads;
    }
}

// A word given on the command line is quoted cut, with its length: the
// error stream does not grow with what was typed.
TEST(CalcCommand, QuotedWordsAreCutWithTheirLength)
{
    // 1 << 20 is 1,048,576 characters, the count the message must print with thousands separators.
    const std::string huge(1 << 20, 'x');
    // The long word is put in each place a word can be quoted: calculator, property, parameter
    // value, a word without '=', and parameter name.
    const std::vector<std::string> calls[] = {
        {huge, "M_MDLKEYS"},
        {"CalcMDLKeys", huge},
        {"CalcMDLKeys", "M_MDLKEYS", "Bitlength=" + huge},
        {"CalcMDLKeys", "M_MDLKEYS", huge},
        {"CalcMDLKeys", "M_MDLKEYS", huge + "=1"},
    };
    // Taken by value, so push_back changes the copy and not the calls table.
    for (std::vector<std::string> args : calls) {
        args.push_back(fixture("calc.sdf"));
        const CalcRun r = calc(args);
        EXPECT_NE(r.code, 0);
        EXPECT_NE(r.err.find("...\" (1,048,576 characters)"), std::string::npos)
            << r.err.substr(0, 300);
        // No run of 101 'x' may appear, so at most 100 characters of the word are quoted.
        EXPECT_EQ(r.err.find(std::string(101, 'x')), std::string::npos) << r.err.substr(0, 300);
    }
}

TEST(CalcCommand, EscapesRecordNamesThatWouldBreakTheLine)
{
    const std::string record =
        "\n  handmade\n\n"
        "  1  0  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "M  END\n$$$$\n";
    // The first record's name line holds a tab, a backslash, a control byte and an escape
    // sequence. The second holds bytes that form valid text, followed by bytes that do not.
    const std::string file = writeFile(
        "names.sdf", "a\tb\\c\x01\x1b[31m" + record + "W\xc3\xa4sser \xff\xc2\x9b" + record);
    const CalcRun r = calc({"CalcMDLKeys", "M_MDLKEYS", file});
    EXPECT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 2u) << r.out;
    // Tab becomes \t, backslash becomes \\, and control bytes become \xNN with upper-case hex;
    // "[31m" is printable and stays. The name then cannot add a tab or a line break to the output
    // line.
    EXPECT_EQ(out[0].substr(0, out[0].find('\t')), "a\\tb\\\\c\\x01\\x1B[31m");
    // The leading bytes stay raw and only the trailing three are written as \xNN.
    EXPECT_EQ(out[1].substr(0, out[1].find('\t')), "W\xc3\xa4sser \\xFF\\xC2\\x9B");

    // A NUL byte in a SMILES line's name stays in the name; in its SMILES
    // text it makes the record invalid.
    const std::string smiles = writeFile("nul.smi", std::string("CCO a\0b\nC\0C cut\n", 16));
    const CalcRun nul = calc({"CalcMDLKeys", "M_MDLKEYS", smiles});
    EXPECT_EQ(nul.code, 0) << nul.err;
    const std::vector<std::string> got = lines(nul.out);
    ASSERT_EQ(got.size(), 2u) << nul.out;
    // Eight characters: "a\\x00b" is six, then the tab and the first key bit.
    EXPECT_EQ(got[0].substr(0, 8), "a\\x00b\t0");
    EXPECT_EQ(got[1], "cut\terror: the record cannot be read: The SMILES text holds a NUL byte");
}

struct ProgramRun
{
    int code;
    std::string out;
};

// The installed program run with those arguments: its exit code and its
// output stream, or its error stream with errors set.
ProgramRun runProgram(const std::string& arguments, bool errors = false)
{
    // TALVO_BUILD_DIR is defined by the build. Removing TALVO_MODULES makes the run independent of
    // that variable in the test's environment.
    const std::string program = std::string(TALVO_BUILD_DIR) + "/bin/talvo";
    const std::string command = "env -u TALVO_MODULES " + program + " " + arguments +
        (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, ""};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status; a run ended by a signal is reported as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The installed program: the core library loads the calculation module for
// the word "calc" with the calculator modules.
TEST(CalcCommand, RunsFromTheStartUpProgram)
{
    const ProgramRun run =
        runProgram("calc CalcMDLKeys M_MDLKEYS Bitlength=Basic " + fixture("calc.sdf"));
    EXPECT_EQ(run.code, 0);
    const std::vector<std::string> got = lines(run.out);
    ASSERT_EQ(got.size(), 3u) << run.out;
    EXPECT_EQ(got[0].size(), std::string("benzene\t").size() + 166);
    EXPECT_EQ(got[1].substr(0, 7), "broken\t");
}

// "talvo help" and a bad call of "talvo calc" give the same usage and
// description, --threads among them.
TEST(CalcCommand, HelpAndABadCallShowTheSameUsage)
{
    const ProgramRun help = runProgram("help");
    const ProgramRun bad = runProgram("calc", true);
    EXPECT_EQ(help.code, 0);
    // "calc" with no arguments is a bad call and exits with 2.
    EXPECT_EQ(bad.code, 2);
    // The command's text: the usage line and the indented lines after it
    // (the launcher's closing line on the same stream is not its own).
    std::vector<std::string> usage;
    // Takes the first line that starts with "usage: ", then each following line indented by two
    // spaces, and stops at the first other line after them.
    for (const std::string& line : lines(bad.out))
        if (usage.empty() ? line.rfind("usage: ", 0) == 0 : line.rfind("  ", 0) == 0)
            usage.push_back(line);
        else if (!usage.empty())
            break;
    ASSERT_GT(usage.size(), 2u) << bad.out;
    // rfind with position 0 returns 0 only when the string starts with the text.
    EXPECT_EQ(usage[0].rfind("usage: talvo calc [--threads N] CALCULATOR PROPERTY", 0), 0u)
        << usage[0];
    // Each line of the command's text stands in the help, as the help
    // indents it.
    std::vector<std::string> helpLines;
    // Strips leading spaces from each help line; a line of only spaces becomes empty, because
    // find_first_not_of returns npos and erase(0, npos) clears it.
    for (std::string line : lines(help.out))
        helpLines.push_back(line.erase(0, line.find_first_not_of(' ')));
    for (std::size_t i = 0; i < usage.size(); ++i) {
        // The usage line loses "usage: talvo " to match the help's "calc ..." entry, and the other
        // lines lose their indentation.
        std::string line = i == 0 ? usage[i].substr(std::string("usage: talvo ").size())
                                  : usage[i].substr(usage[i].find_first_not_of(' '));
        EXPECT_NE(std::find(helpLines.begin(), helpLines.end(), line), helpLines.end())
            << line << "\n"
            << help.out;
    }
    // The description says what --threads does, not only the usage line.
    EXPECT_NE(std::find_if(usage.begin() + 1, usage.end(),
                  [](const std::string& line) { return line.find("--threads") != line.npos; }),
        usage.end())
        << bad.out;
}

// Every thread count gives the output of one thread, in file order, on a
// file with broken records among readable ones.
TEST(CalcCommand, ThreadsGiveTheOutputOfOneThread)
{
    namespace fs = std::filesystem;
    // The file name carries the process id, so runs at once do not collide.
    const fs::path path =
        fs::temp_directory_path() / ("talvo_calc_threads_" + std::to_string(getpid()) + ".sdf");
    {
        // The inner block closes the output stream, so the file is complete before calc reads it.
        std::ifstream frame(std::string(KEYS_FIXTURE_DIR) + "/frame.sdf"),
            broken(fixture("calc.sdf"));
        std::stringstream a, b;
        a << frame.rdbuf();
        b << broken.rdbuf();
        std::ofstream out(path);
        // Copies 0, 3, ..., 39 are calc.sdf with its broken record (14 copies), and the other 26
        // are frame.sdf.
        for (int i = 0; i < 40; ++i)
            out << (i % 3 ? a.str() : b.str());
    }
    // The one-thread run is the reference the other thread counts must match byte for byte, order
    // included.
    const CalcRun one = calc({"--threads", "1", "CalcMDLKeys", "M_MDLKEYS", path.string()});
    ASSERT_EQ(one.code, 0) << one.err;
    EXPECT_NE(one.out.find("broken\terror"), std::string::npos);
    EXPECT_GT(lines(one.out).size(), 80u);
    for (const char* threads : {"2", "8"}) {
        const CalcRun many =
            calc({"--threads", threads, "CalcMDLKeys", "M_MDLKEYS", path.string()});
        EXPECT_EQ(many.code, 0) << many.err;
        EXPECT_EQ(many.out, one.out) << threads;
    }
    // Without --threads the default count must still give the one-thread text.
    const CalcRun byDefault = calc({"CalcMDLKeys", "M_MDLKEYS", path.string()});
    EXPECT_EQ(byDefault.out, one.out);
    // The joined form --threads=N is accepted as well as a separate value.
    const CalcRun joined = calc({"--threads=3", "CalcMDLKeys", "M_MDLKEYS", path.string()});
    EXPECT_EQ(joined.out, one.out);
    fs::remove(path);

    // Zero, negative, non-numeric, empty and too-large counts are each refused with code 2 and a
    // message naming --threads, before any output.
    for (const char* bad : {"0", "-2", "x", "", "99999"}) {
        const CalcRun r = calc({"--threads", bad, "CalcMDLKeys", "M_MDLKEYS", fixture("calc.sdf")});
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.err.find("--threads"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

struct SpawnRun
{
    // The exit code, or -1 when a signal ended the program.
    int code;
    // The number of the signal that ended the program, or 0 when it exited.
    int signal;
    std::string err;
};

// The installed program run with its output on outFd and SIGPIPE at its
// default or ignored (as a caller may leave it): how it ended and its error
// stream.
SpawnRun runWithOutput(const std::vector<std::string>& arguments, int outFd, bool ignorePipeSignal)
{
    // With the trap, the shell ignores SIGPIPE, and an ignored signal stays ignored across exec,
    // so talvo inherits it. Exec replaces the shell, so the status waited for is talvo's own.
    std::string command = std::string(ignorePipeSignal ? "trap '' PIPE; " : "") +
        "exec env -u TALVO_MODULES " + TALVO_BUILD_DIR + "/bin/talvo";
    for (const std::string& a : arguments)
        command += " '" + a + "'";
    int errPipe[2];
    if (pipe(errPipe) != 0)
        return {-1, 0, "no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output goes to outFd and its error stream to the pipe's write end; the read end
    // is closed in the child, so only the parent holds it.
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // POSIX_SPAWN_SETSIGDEF resets SIGPIPE to its default in the child, whatever the test process
    // has set, so only the trap decides whether it is ignored.
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(
        &pid, "/bin/sh", &actions, &attributes, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent must drop its write end, or read would never see end-of-file after the child
    // exits.
    close(errPipe[1]);
    SpawnRun run{-1, 0, ""};
    char buffer[4096];
    // The error stream is drained before waitpid, so a child that fills the pipe cannot block
    // while the parent waits.
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, std::size_t(n));
    close(errPipe[0]);
    int status = 0;
    // When posix_spawn failed, pid is not waited on, because the condition stops at the first
    // test.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        return {-1, 0, "not run"};
    if (WIFEXITED(status))
        run.code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

// Output that cannot be written stops the run with the system's reason and
// code 5; a pipe whose reader is gone ends it quietly by SIGPIPE, as other
// command-line tools end, unless the caller ignores that signal.
TEST(CalcCommand, ReportsOutputThatCannotBeWritten)
{
    // More lines than a pipe holds, so that a write meets the closed pipe.
    std::string smiles;
    for (int i = 0; i < 2000; ++i)
        smiles += "CCO ethanol" + std::to_string(i) + "\n";
    // The first word is "calc", because this runs the whole program rather than CalcCommand::run.
    const std::vector<std::string> args = {
        "calc", "CalcMDLKeys", "M_MDLKEYS", writeFile("many.smi", smiles)};
    const struct
    {
        const char* what;
        bool pipe;
        bool ignorePipeSignal;
        int code;
        int signal;
        const char* message;
    } cases[] = {
        {"/dev/full", false, false, 5, 0,
            "talvo calc: cannot write the output: No space left on device.\n"},
        {"a closed pipe", true, false, -1, SIGPIPE, ""},
        {"a closed pipe, SIGPIPE ignored", true, true, 5, 0,
            "talvo calc: cannot write the output: Broken pipe.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int outFd = -1;
        if (c.pipe) {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            // The read end is closed before the spawn, so the pipe has no reader and writes to it
            // fail.
            close(ends[0]);
            outFd = ends[1];
        } else {
            outFd = open("/dev/full", O_WRONLY);
            ASSERT_GE(outFd, 0);
        }
        const SpawnRun run = runWithOutput(args, outFd, c.ignorePipeSignal);
        // The parent's copy is closed after the run; the child held its own duplicate.
        close(outFd);
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_EQ(run.signal, c.signal);
        // Compares only as many characters as the expected message. For an empty message that
        // compares nothing, so the next check requires the error stream to be empty.
        EXPECT_EQ(run.err.substr(0, std::strlen(c.message)), c.message) << run.err;
        if (*c.message == '\0') {
            EXPECT_EQ(run.err, "");
        }
    }

    // A stream that refuses bytes, in the same process.
    registerCalculators();
    // A file stream that never opened a file refuses writes, so the command must return 5. Only
    // the message's prefix is pinned, since the reason text comes from the stream.
    std::ofstream closed;
    std::ostringstream err;
    EXPECT_EQ(CalcCommand::run(NexaBase::Command(
                  "calc", {"CalcMDLKeys", "M_MDLKEYS", fixture("calc.sdf")}, &closed, &err)),
        5);
    EXPECT_EQ(err.str().rfind("talvo calc: cannot write the output: ", 0), 0u) << err.str();
}

} // namespace

// A subgraph file large enough to be read on several threads gives the
// lines and the warnings of one thread, byte for byte.
TEST(CalcCommand, ALargeSubgraphFileReadsAlikeOnEveryThreadCount)
{
    // Generates text until it reaches 5 << 20 = 5,242,880 bytes, so the file is large enough to be
    // read on several threads.
    std::string csrml = "<csrml><annotationEntity id=\"AR\" featureKey=\"aromaticAtom\"/>\n";
    for (int i = 0; csrml.size() < (std::size_t(5) << 20); ++i) {
        // Every fourth subgraph has no id, and the ids repeat modulo 1000.
        const std::string id = i % 4 == 0 ? "" : " id=\"s" + std::to_string(i % 1000) + "\"";
        const char* element = i % 3 == 0 ? "C" : i % 3 == 1 ? "O" : "N";
        // Negation is "maybe" when i % 7 == 0, and a bond to an undeclared atom "x" is added when
        // i % 1001 == 5. The run below must then report invalid subgraphs.
        csrml += "<subgraph" + id + "><structure><atom id=\"a\" element=\"" + element +
            "\"><annotation entity=\"AR\" negation=\"" + (i % 7 ? "true" : "maybe") +
            "\"/></atom>" + (i % 1001 == 5 ? "<bond atomRefs=\"a x\"/>" : "") +
            "</structure></subgraph>\n";
    }
    const std::string file = writeFile("large.csrml", csrml + "</csrml>\n");
    std::string first;
    for (const char* threads : {"1", "4"}) {
        SCOPED_TRACE(threads);
        // writeFile creates the empty file, and O_TRUNC empties it again if a previous run left
        // one.
        const std::string outPath = writeFile(std::string("large.") + threads + ".out", "");
        const int outFd = open(outPath.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(outFd, 0);
        const SpawnRun run =
            runWithOutput({"calc", "--threads", threads, "CalcFingerprint", "M_FINGERPRINT",
                              "CSRML_FILE=" + file, fixture("calc.sdf")},
                outFd, false);
        close(outFd);
        ASSERT_EQ(run.code, 0) << run.err;
        std::ifstream in(outPath);
        std::stringstream out;
        out << in.rdbuf();
        // Output and warnings together must match across thread counts byte for byte.
        const std::string whole = out.str() + run.err;
        EXPECT_NE(run.err.find("Invalid subgraphs, which never match"), std::string::npos)
            << run.err;
        // The first run's text is never empty, because its error stream must hold the warning, so
        // the second run is always compared.
        if (first.empty())
            first = whole;
        else
            EXPECT_TRUE(whole == first) << run.err;
    }
}
