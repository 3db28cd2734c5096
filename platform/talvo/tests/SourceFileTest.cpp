// How a source reads its files: a file larger than the read buffer, with
// records across the buffer's edges, and a file changed on disk while open.

#include "TestSupport.h"

#include <Talvo/Source.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace Talvo;
namespace fs = std::filesystem;

namespace {

class SourceFile : public ::testing::Test
{
protected:
    fs::path dir = fs::temp_directory_path() / ("talvo_srcfile_" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& content)
    {
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << content;
        return (dir / name).string();
    }
};

// Some 5 MB of records whose sizes differ, so that record ends, "$$$$"
// lines and line ends fall on every side of the 1 MiB read buffer's edges.
TEST_F(SourceFile, RecordsAcrossTheReadBufferKeepEveryByte)
{
    // Long SMILES lines keep the number of records small.
    std::string smi;
    for (int i = 0; i < 8; ++i)
        smi += "c1ccccc1C" + std::string(i * 40, 'C') + " name" + std::to_string(i) + "\n";
    struct Case
    {
        const char* name;
        std::string unit;
        const char* padEnd;
    } const cases[] = {{"big.sdf", readAll(fixture("molecules.sdf")), "\n"}, {"big.smi", smi, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string content;
        unsigned units = 0;
        for (unsigned i = 0; content.size() < (std::size_t(5) << 20); ++i, ++units) {
            content += c.unit;
            // Padding of a varying length shifts the next records.
            content += std::string(i % 7, ' ') + c.padEnd;
        }
        const std::string path = write(c.name, content);
        Source s;
        ASSERT_TRUE(s.append(path));
        Source whole;
        ASSERT_TRUE(whole.append(write(std::string("unit") + c.name, c.unit)));
        const unsigned per = whole.base_size();
        ASSERT_EQ(s.base_size(), units * per);
        std::string texts;
        for (URId id = 0; id < s.base_size(); ++id) {
            std::string t = s.getTextByURId(id);
            // The padding in front of a record belongs to its text.
            const std::size_t start = t.find_first_not_of(" \n");
            ASSERT_EQ(t.substr(start, 20), whole.getTextByURId(id % per).substr(0, 20)) << id;
            texts += t;
        }
        // Only the white space between records is left out.
        std::string bare = content, got = texts;
        for (std::string* t : {&bare, &got})
            t->erase(std::remove_if(
                         t->begin(), t->end(), [](char ch) { return ch == ' ' || ch == '\n'; }),
                t->end());
        EXPECT_EQ(got, bare);
        EXPECT_TRUE(s.getRefByURId(s.base_size() - 1).valid());
    }
}

TEST_F(SourceFile, AFileReplacedOnDiskGoesOnGivingTheTextThatWasRead)
{
    const std::string original = readAll(fixture("molecules.sdf"));
    const std::string path = write("a.sdf", original);
    Source s;
    ASSERT_TRUE(s.append(path));
    const std::string first = s.getTextByURId(3);
    // Saved by another program the usual way: a new file renamed over it.
    write("b.sdf", readAll(fixture("single.mol")));
    fs::rename(dir / "b.sdf", path);
    EXPECT_EQ(s.getTextByURId(3), first);
    EXPECT_TRUE(s.getRefByURId(5).valid());
    fs::remove(path);
    EXPECT_EQ(s.getTextByURId(3), first);
    EXPECT_FALSE(s.fileChanged());
    EXPECT_EQ(original.find(first), original.find(s.getTextByURId(3)));
}

TEST_F(SourceFile, AFileChangedInPlaceIsNoticedAndGivesNoOtherBytes)
{
    const std::string path = write("a.sdf", readAll(fixture("molecules.sdf")));
    Source s;
    ASSERT_TRUE(s.append(path));
    ASSERT_TRUE(s.getRefByURId(0).valid());
    EXPECT_FALSE(s.fileChanged());
    // Truncated and rewritten through the same file.
    write("a.sdf", readAll(fixture("single.mol")).substr(0, 100));
    EXPECT_EQ(s.getTextByURId(6), "");
    EXPECT_TRUE(s.fileChanged());
    EXPECT_EQ(s.getNameByURId(6), "");
    EXPECT_FALSE(s.getRefByURId(6).valid());
    EXPECT_EQ(s.getErrorByURId(6), "The file changed on disk after it was opened");
    // What was parsed before stays as it was; ids and places are kept.
    EXPECT_TRUE(s.getRefByURId(0).valid());
    EXPECT_EQ(s.base_size(), 8u);
}

TEST_F(SourceFile, ARecordIsCopiedInPiecesByteForByteAndNotFromAChangedFile)
{
    const std::string small = readAll(fixture("single.mol")) + "$$$$\n";
    // A data field of some megabytes: its record comes in several pieces.
    std::string field;
    while (field.size() < (std::size_t(3) << 20) + 7)
        field += std::string(99, 'x') + "\n";
    const std::string large = "large\n  test\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\n"
                              "M  END\n> <FIELD>\n" +
        field + "\n$$$$\n";
    const std::string path = write("pieces.sdf", small + large + small);
    Source s;
    ASSERT_TRUE(s.append(path));
    ASSERT_EQ(s.size(), 3u);
    s.setFilteredView({1, 2});

    std::string copied;
    std::size_t pieces = 0;
    std::size_t largest = 0;
    const auto collect = [&](const char* bytes, std::size_t size) {
        copied.append(bytes, size);
        ++pieces;
        largest = std::max(largest, size);
        return true;
    };
    ASSERT_TRUE(s.copyText(0, collect));
    EXPECT_EQ(copied, large);
    EXPECT_GT(pieces, 3u);
    EXPECT_LE(largest, std::size_t(1) << 20);
    copied.clear();
    ASSERT_TRUE(s.copyText(1, collect));
    EXPECT_EQ(copied, s.getText(1));
    EXPECT_FALSE(s.copyText(2, collect)); // past the filtered view

    // A sink that refuses stops the copy.
    pieces = 0;
    EXPECT_FALSE(s.copyText(0, [&](const char*, std::size_t) { return ++pieces > 1000; }));
    EXPECT_EQ(pieces, 1u);

    // Changed in place: no piece goes.
    write("pieces.sdf", small + small);
    pieces = 0;
    EXPECT_FALSE(s.copyText(0, collect));
    EXPECT_EQ(pieces, 0u);
    EXPECT_TRUE(s.fileChanged());
}

} // namespace
