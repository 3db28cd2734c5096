/*
 * Checks the launcher's helpers without loading a library: library paths, the windowed test,
 * own-path lengths, error formatting, failure wording and exit codes.
 */
#include <gtest/gtest.h>
#include <string>
#include "Launcher.h"
#include "Platform.h"

using namespace launcher;

struct LibraryPathCase
{
    const char* program;
    const char* library;
};

class CoreLibraryPath : public ::testing::TestWithParam<LibraryPathCase>
{ };

TEST_P(CoreLibraryPath, DerivesFromProgramPath)
{
    // The suffix "dll" is passed directly, so these Windows-style expectations hold on any
    // platform.
    EXPECT_EQ(coreLibraryPath(GetParam().program, "dll"), GetParam().library);
}

// Paths are derived from the text alone: "cabin" counts as ending in "bin", upper-case "BIN" does
// not, and a mixed path reuses its last separator.
INSTANTIATE_TEST_SUITE_P(WindowsStyleExamples, CoreLibraryPath,
    ::testing::Values(LibraryPathCase{"C:\\Talvo\\bin\\talvow.exe", "C:\\Talvo\\lib\\libnexa.dll"},
        LibraryPathCase{"C:\\Talvo\\bin\\talvo.exe", "C:\\Talvo\\lib\\libnexa.dll"},
        LibraryPathCase{"C:\\Talvo\\talvo.exe", "C:\\Talvo\\..\\lib\\libnexa.dll"},
        LibraryPathCase{"C:\\TALVO\\BIN\\TALVOW.EXE", "C:\\TALVO\\BIN\\..\\lib\\libnexa.dll"},
        LibraryPathCase{"C:\\Talvo\\cabin\\talvo.exe", "C:\\Talvo\\calib\\libnexa.dll"},
        LibraryPathCase{"C:/Talvo/bin/talvo.exe", "C:/Talvo/lib/libnexa.dll"},
        LibraryPathCase{"D:\\Apps/talvo.exe", "D:\\Apps/../lib/libnexa.dll"},
        LibraryPathCase{"C:\\talvo.exe", "C:\\..\\lib\\libnexa.dll"},
        LibraryPathCase{"talvo", "../lib/libnexa.dll"}));

TEST(CoreLibraryPath, LinuxInstallation)
{
    EXPECT_EQ(coreLibraryPath("/opt/talvo/bin/talvo", LibrarySuffix), "/opt/talvo/lib/libnexa.so");
}

TEST(Windowed, SuffixTestOnLowerCasedPathWithoutArguments)
{
    EXPECT_TRUE(isWindowed("C:\\Talvo\\bin\\talvow.exe", 1));
    EXPECT_TRUE(isWindowed("C:\\TALVO\\BIN\\TALVOW.EXE", 1));
    EXPECT_TRUE(isWindowed("/opt/talvo/bin/talvow", 1));
    EXPECT_TRUE(isWindowed("C:\\x\\mytalvow.exe", 1));
    EXPECT_FALSE(isWindowed("C:\\Talvo\\bin\\talvo.exe", 1));
    EXPECT_FALSE(isWindowed("C:\\Talvo\\bin\\talvow.exe", 2));
    // A folder named talvow does not count, because only the end of the path is tested.
    EXPECT_FALSE(isWindowed("/opt/talvow/bin/talvo", 1));
}

TEST(Windowed, NonAsciiBytesAreLeftAlone)
{
    // Bytes of UTF-8 paths are negative as char; lowering must not touch them.
    EXPECT_TRUE(isWindowed("/home/j\xc3\xb6rg/bin/TALVOW", 1));
    // The last two bytes are not ASCII and must stay as they are, so the lowered path does not end
    // in "talvow".
    EXPECT_FALSE(isWindowed("/home/j\xc3\xb6rg/bin/talvo\xc3\xb6", 1));
}

TEST(OwnPath, AcceptsPathsUpToTheSystemLimit)
{
    const std::string longest(PathBufferSize - 1, 'a');
    const std::string cut(PathBufferSize, 'a');
    EXPECT_EQ(pathFromBuffer(longest.c_str(), PathBufferSize - 1), longest);
    // A count equal to the buffer size means readOwnPath may have cut the path, so the result is
    // empty.
    EXPECT_EQ(pathFromBuffer(cut.c_str(), PathBufferSize), "");
    EXPECT_EQ(pathFromBuffer("x", 0), "");
    // Far beyond the 260 characters of old installations.
    EXPECT_GT(PathBufferSize, 1000);
}

TEST(LastErrorText, NumberAndText)
{
    EXPECT_STREQ(formatLastError(2, "No such file. "), "<2>: No such file. ");
    EXPECT_STREQ(formatLastError(317, ""), "<317>: ");
    std::string longText(400, 'e');
    std::string result = formatLastError(5, longText.c_str());
    // snprintf cuts the 400-character text: the 5 characters of "<5>: " plus 250 of the text give
    // 255.
    EXPECT_EQ(result.size(), 255u);
    EXPECT_EQ(result.substr(0, 5), "<5>: ");
}

TEST(FailureTexts, ExactWording)
{
    EXPECT_EQ(loadFailureLine("C:\\Talvo\\lib\\libnexa.dll", "dll", "<126>: gone. "),
        "A critical error occurred while starting TALVO: Could not load libnexa.dll from "
        "C:\\Talvo\\lib\\libnexa.dll (<126>: gone. ) :-(");
    EXPECT_EQ(resolveFailureLine("talvo_init", "dll", "<127>: x"),
        "A critical error occurred while starting TALVO: Could not resolve symbol talvo_init "
        "in libnexa.dll (<127>: x) :-(");
    EXPECT_EQ(failureReportText(7), "TALVO Error Code: 7\n");
}

TEST(ExitCode, NonZeroNeverReadsAsSuccess)
{
    EXPECT_EQ(processExitCode(7), 7);
    EXPECT_EQ(processExitCode(105), 105);
    // 256 and 512 have a zero low byte and would read as success, so they become 1; 257 keeps its
    // value.
    EXPECT_EQ(processExitCode(256), 1);
    EXPECT_EQ(processExitCode(512), 1);
    EXPECT_EQ(processExitCode(257), 257);
    EXPECT_EQ(processExitCode(0), 0);
}
