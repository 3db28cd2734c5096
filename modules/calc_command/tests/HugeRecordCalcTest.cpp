// "talvo calc" over files with records past the size bounds, through the
// start-up program on one thread and on several: the run ends normally,
// every record keeps its line, and a record past a bound says which.

#include "HugeRecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Line
{
    std::string name;
    // The error, or "" for 166 structural keys.
    std::string value;
};

// The prefix of each expected error line; the bound that was passed follows it.
const std::string CannotRead = "error: the record cannot be read: Too large to read: ";

TEST(HugeRecordCalc, EveryThreadCountAnswersEachRecord)
{
    const std::string program = std::string(TALVO_BUILD_DIR) + "/bin/talvo";
    // Skips rather than fails when the program has not been built.
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "no " << program;
    namespace fs = std::filesystem;
    const std::string stem =
        (fs::temp_directory_path() / ("talvo_huge_calc_" + std::to_string(getpid()))).string();
    const struct
    {
        std::string suffix;
        std::string text;
        std::vector<Line> lines;
    } files[] = {
        {"sdf",
            HugeRecords::sdAtom("before") + HugeRecords::v3000Chain(30000) +
                HugeRecords::v3000Counts(1000000, 10) + HugeRecords::sdAtom("after"),
            {{"before", ""}, {"chain", ""},
                {"counts", CannotRead + "1,000,000 atoms (at most 100,000)"}, {"after", ""}}},
        {"smi",
            "C before\n" + std::string(1000000, 'C') + " chain\n" + std::string(64 << 20, 'C') +
                "\nC after\n",
            {{"before", ""}, {"chain", CannotRead + "1,000,000 atoms (at most 100,000)"},
                {"", CannotRead + "67,108,865 bytes (at most 67,108,864)"}, {"after", ""}}},
    };
    for (const auto& f : files) {
        const std::string path = stem + "." + f.suffix;
        std::ofstream(path, std::ios::binary) << f.text;
        for (const char* threads : {"1", "4"}) {
            const std::string command = "env -u TALVO_MODULES " + program + " calc --threads " +
                threads + " CalcMDLKeys M_MDLKEYS Bitlength=Basic " + path + " 2>/dev/null";
            FILE* pipe = popen(command.c_str(), "r");
            ASSERT_NE(pipe, nullptr);
            std::string out;
            char buffer[4096];
            for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                out.append(buffer, n);
            const int status = pclose(pipe);
            // The run must exit normally, not be killed by a signal.
            ASSERT_TRUE(WIFEXITED(status)) << f.suffix << " " << threads;
            EXPECT_EQ(WEXITSTATUS(status), 0) << f.suffix << " " << threads;
            std::istringstream in(out);
            std::vector<std::string> got;
            for (std::string line; std::getline(in, line);)
                got.push_back(line);
            ASSERT_EQ(got.size(), f.lines.size()) << out;
            for (std::size_t i = 0; i < got.size(); ++i) {
                const Line& want = f.lines[i];
                const std::string where =
                    f.suffix + " on " + threads + " threads, record " + std::to_string(i);
                EXPECT_EQ(got[i].substr(0, got[i].find('\t')), want.name) << where;
                // With no tab, find returns npos and npos + 1 wraps to 0, so the value is the
                // whole line.
                const std::string value = got[i].substr(got[i].find('\t') + 1);
                if (want.value.empty()) {
                    // An empty expected value means a record read normally: exactly 166 bits.
                    EXPECT_EQ(value.size(), 166u) << where;
                    EXPECT_EQ(value.find_first_not_of("01"), std::string::npos) << where;
                } else {
                    EXPECT_EQ(value, want.value) << where;
                }
            }
        }
        // The file is removed only after both thread counts have run on it.
        fs::remove(path);
    }
}

} // namespace
