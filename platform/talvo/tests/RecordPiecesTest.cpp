// A file indexed in pieces on several threads gives the same records as one
// pass over the whole text, wherever the pieces are cut: records across
// pieces, "$$$$" lines and line ends at a piece's edge, CRLF line ends, a
// file without a final line end, SMILES lines.

#include "Files/RecordFile.h"
#include "Records/RecordScanner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace Talvo;
namespace fs = std::filesystem;

namespace {

std::string withCrlf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string spansText(const std::vector<RecordSpan>& spans)
{
    std::string text;
    for (const RecordSpan& s : spans)
        text += std::to_string(s.begin) + "-" + std::to_string(s.end) + " ";
    return text;
}

TEST(RecordPieces, EveryCutGivesTheRecordsOfOnePass)
{
    const std::string sd = readAll(fixture("molecules.sdf"));
    const std::string smi = readAll(fixture("bad/mixed.smi"));
    struct Case
    {
        std::string name;
        RecordFile::Kind kind;
        std::string text;
    };
    std::vector<Case> cases = {
        {"molecules.sdf", RecordFile::SdRecords, sd},
        {"crlf", RecordFile::SdRecords, withCrlf(sd)},
        {"no final line end", RecordFile::SdRecords, sd.substr(0, sd.size() - 1)},
        {"truncated", RecordFile::SdRecords, sd.substr(0, sd.size() - 300)},
        {"blank and empty records", RecordFile::SdRecords,
            "\n \n$$$$\n$$$$ \r\n" + sd.substr(0, 600) + "\n$$$$\n\n  \n$$$$\t\n x$$$$\n$$$$$\n" +
                sd.substr(0, 700) + "$$$$"},
        {"mixed.smi", RecordFile::LineRecords, smi},
        {"smiles crlf, no final line end", RecordFile::LineRecords,
            withCrlf(smi) + "\n\n  \nCCO last"},
    };
    for (const char* bad : {"blank_lines.sdf", "junk_between.sdf", "no_final_terminator.sdf",
             "truncated.sdf", "whitespace.sdf", "crlf.sdf"})
        cases.push_back({bad, RecordFile::SdRecords, readAll(fixture(std::string("bad/") + bad))});

    const fs::path path =
        fs::temp_directory_path() / ("talvo_pieces_" + std::to_string(getpid()) + ".txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        const std::vector<RecordSpan> expected = c.kind == RecordFile::SdRecords
            ? RecordScanner::scanSd(c.text.data(), c.text.size())
            : RecordScanner::scanLines(c.text.data(), c.text.size());
        const bool plausible = RecordFile::open(path.string(), c.kind)->plausible();
        const std::size_t n = c.text.size();
        // One cut at every offset (some through a tiny buffer), and tables of
        // several cuts (some of them falling into one line) through a large
        // one on several threads.
        std::vector<RecordFile::ScanPlan> plans;
        for (std::size_t at = 0; at <= n; ++at)
            plans.push_back({{at}, at % 11 == 0 ? std::size_t(16) : n, 1});
        for (std::size_t step : {std::size_t(7), std::size_t(61), n / 3 + 1})
            for (std::size_t first = 1; first < 40 && first < n; first += 13) {
                RecordFile::ScanPlan plan{{}, std::size_t(1) << 20, 4};
                for (std::size_t at = first; at < n; at += step)
                    plan.cuts.push_back(at);
                plans.push_back(plan);
            }
        for (const RecordFile::ScanPlan& plan : plans) {
            const std::unique_ptr<RecordFile> file = RecordFile::open(path.string(), c.kind, plan);
            ASSERT_TRUE(file);
            ASSERT_EQ(spansText(file->spans()), spansText(expected))
                << "first cut " << plan.cuts.front() << " of " << plan.cuts.size();
            ASSERT_EQ(file->plausible(), plausible);
        }
    }
    fs::remove(path);
}

} // namespace
