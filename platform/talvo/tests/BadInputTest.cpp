#include "TestSupport.h"

#include <Talvo/Source.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace Talvo;

namespace {

// A file of the bad-input corpus: how many records it holds and which of
// them can be read. Every record keeps its id; unreadable ones are invalid.
struct BadFile
{
    const char* file;
    unsigned records;
    std::vector<URId> valid;
};

const BadFile Corpus[] = {
    {"bad/empty.sdf", 0, {}}, {"bad/whitespace.sdf", 0, {}}, {"bad/truncated.sdf", 2, {0}},
    {"bad/no_final_terminator.sdf", 2, {0, 1}}, {"bad/blank_lines.sdf", 2, {0, 1}},
    {"bad/junk_between.sdf", 3, {0, 2}}, {"bad/wrong_counts.sdf", 2, {1}},
    {"bad/binary.sdf", 0, {}}, {"bad/crlf.sdf", 2, {0, 1}}, {"bad/mixed.smi", 5, {0, 3, 4}},
    {"missing.sdf", 0, {}}, {"bad", 0, {}}, // a directory
};

class BadInput : public ::testing::TestWithParam<BadFile>
{ };

TEST_P(BadInput, KeepsReadableRecordsWithTheirIds)
{
    const BadFile& f = GetParam();
    Source s;
    bool read = s.append(fixture(f.file));
    EXPECT_EQ(read, f.records > 0);
    EXPECT_EQ(s.empty(), f.records == 0);
    ASSERT_EQ(s.base_size(), f.records);
    std::vector<URId> valid;
    std::string texts;
    for (URId id = 0; id < s.base_size(); ++id) {
        Source::Ref ref = s.getRefByURId(id);
        if (ref.valid()) {
            valid.push_back(id);
            EXPECT_GT(ref.compound()->nAtom(), 0u);
        } else {
            EXPECT_EQ(ref.compound(), nullptr);
            EXPECT_THROW(ref->getProperty(key("M_NAME")), NexaBase::ExceptionBase);
        }
        // Asking again gives the same answer.
        EXPECT_EQ(s.getRefByURId(id).valid(), ref.valid());
        texts += s.getTextByURId(id);
    }
    EXPECT_EQ(valid, f.valid);
    // Every byte outside white space stretches is kept in a record's text.
    if (f.records > 0) {
        std::string content = readAll(fixture(f.file));
        EXPECT_NE(content.find(texts.substr(0, 20)), std::string::npos);
        EXPECT_GE(texts.size(), content.size() - 16);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, BadInput, ::testing::ValuesIn(Corpus), [](const ::testing::TestParamInfo<BadFile>& i) {
        std::string n = i.param.file;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(BadInputFiles, UnknownSuffixAndNonAsciiName)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("talvo_bad_" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path utf8 = dir / "Strukturen_\xc3\xa4\xc3\xb6\xc3\xbc.sdf";
    fs::copy_file(fixture("molecules.sdf"), utf8, fs::copy_options::overwrite_existing);
    Source s;
    EXPECT_TRUE(s.append(utf8.string()));
    EXPECT_EQ(s.base_size(), 8u);

    fs::path txt = dir / "molecules.txt";
    fs::copy_file(fixture("molecules.sdf"), txt, fs::copy_options::overwrite_existing);
    Source t;
    EXPECT_FALSE(t.append(txt.string()));
    EXPECT_TRUE(t.empty());

    fs::path locked = dir / "locked.sdf";
    fs::copy_file(fixture("molecules.sdf"), locked, fs::copy_options::overwrite_existing);
    fs::permissions(locked, fs::perms::none);
    Source u;
    bool read = u.append(locked.string());
    // The super-user reads every file; anybody else gets an empty source.
    if (geteuid() != 0) {
        EXPECT_FALSE(read);
    }
    fs::remove_all(dir);
}

// Binary data is refused as a whole; a text file with a damaged record (a
// NUL byte inside a SMILES line) opens, and that record says why it is
// invalid instead of giving the structure cut at the NUL.
TEST(BadInputFiles, BinaryDataIsRefusedAndNulBytesInvalidateTheirRecord)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("talvo_nul_" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto write = [&](const char* name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return (dir / name).string();
    };
    std::string noise;
    for (unsigned i = 0; i < 4096; ++i)
        noise.push_back(static_cast<char>((i * 2654435761u) >> 13));
    for (const char* name : {"noise.sdf", "noise.smi", "noise.mol"}) {
        Source s;
        EXPECT_FALSE(s.append(write(name, noise))) << name;
        EXPECT_TRUE(s.empty()) << name;
    }

    const std::string smiles =
        std::string("CCO ethanol\nC") + '\0' + "CCCl cut\nc1ccccc1 benzene\n";
    Source s;
    ASSERT_TRUE(s.append(write("nul.smi", smiles)));
    ASSERT_EQ(s.base_size(), 3u);
    EXPECT_TRUE(s.getRefByURId(0).valid());
    EXPECT_FALSE(s.getRefByURId(1).valid());
    EXPECT_NE(s.getErrorByURId(1).find("NUL"), std::string::npos) << s.getErrorByURId(1);
    EXPECT_EQ(s.getErrorByURId(0), "");
    EXPECT_TRUE(s.getRefByURId(2).valid());
    EXPECT_EQ(s.getTextByURId(1), std::string("C") + '\0' + "CCCl cut\n");

    // Only NUL-damaged lines: nothing can be read, so the file is not readable.
    Source t;
    EXPECT_FALSE(
        t.append(write("allnul.smi", std::string("C") + '\0' + "C a\nN" + '\0' + "N b\n")));
    fs::remove_all(dir);
}

// A file that does not open gives the reader's reason, a sentence of our
// own, for the box of the window and the message of the command line.
TEST(BadInputFiles, AFileThatDoesNotOpenSaysWhy)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("talvo_why_" + std::to_string(getpid()));
    fs::create_directories(dir / "folder.sdf");
    auto write = [&](const char* name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return (dir / name).string();
    };
    const std::string none = " None of its records can be read.";
    const struct
    {
        std::string path;
        std::string reason;
    } cases[] = {
        {fixture("bad/empty.sdf"), "The file is empty."},
        {fixture("bad/whitespace.sdf"), "The file holds only white space."},
        {fixture("bad/binary.sdf"), "The file holds NUL bytes (binary data)." + none},
        {write("nul.mol", std::string("title\n\0\n", 9)),
            "The file holds NUL bytes (binary data)." + none},
        {write("prose.sdf", "Dear reader,\nthis is no structure.\n$$$$\n"),
            "The file holds no counts line of a Mol block (V2000 or V3000)." + none},
        {write("latin1.smi", "\xe9\xe8 \xe0\n\xff x\n"),
            "The file holds no line that begins with a printable character." + none},
        {(dir / "missing.sdf").string(), "The file cannot be opened: No such file or directory."},
        {(dir / "folder.sdf").string(), "The file cannot be opened: Is a directory."},
        // No reader for the suffix: nothing to say beyond that.
        {write("molecules.txt", readAll(fixture("molecules.sdf"))), ""},
    };
    for (const auto& c : cases) {
        Source s;
        std::string reason = "stale";
        EXPECT_FALSE(s.append(c.path, &reason)) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
        EXPECT_TRUE(s.empty());
    }
    // A file that opens leaves no reason.
    Source good;
    std::string reason = "stale";
    EXPECT_TRUE(good.append(fixture("molecules.sdf"), &reason));
    EXPECT_EQ(reason, "");
    fs::remove_all(dir);
}

// What RDKit finds wrong with a record is told in our words: where the
// text cannot be read, the line; where it is no valid structure, the atoms.
TEST(BadInputFiles, ARecordRDKitRefusesSaysWhyInOurWords)
{
    const std::string carbon =
        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n";
    std::string pentavalent = "five\n  test\n\n  6  5  0  0  0  0  0  0  0  0999 V2000\n";
    for (int i = 0; i < 6; ++i)
        pentavalent += carbon;
    for (int i = 2; i <= 6; ++i)
        pentavalent += "  1  " + std::to_string(i) + "  1  0\n";
    pentavalent += "M  END\n$$$$\n";
    // An aromatic ring of 1,201 atoms, which no Kekule form fits.
    const std::string largeRing = "c1" + std::string(1199, 'c') + "c1 ring\n";
    const struct
    {
        const char* suffix;
        std::string record;
        // How the error begins.
        std::string error;
    } cases[] = {
        {"sdf",
            "counts\n  test\n\n  0  0  0     0  0            999 V3000\nM  V30 BEGIN CTAB\n"
            "M  V30 COUNTS -5 -1 0 0 0\nM  V30 BEGIN ATOM\nM  V30 END ATOM\nM  V30 END CTAB\n"
            "M  END\n$$$$\n",
            "Not a readable Mol block on line 6: a number there cannot be read"},
        {"sdf", "short\n  test\n\n  1  0  0  0  0  0  0  0  0  0999 V2000\n    0.0\nM  END\n$$$$\n",
            "Not a readable Mol block on line 5 ("},
        {"sdf", pentavalent,
            "Not a valid structure: atom 1 (C) has more bonds than its element allows"},
        {"smi", "C(C)(C)(C)(C)C five\n",
            "Not a valid structure: atom 1 (C) has more bonds than its element allows"},
        {"smi", "c1cccc1 five\n",
            "Not a valid structure: the aromatic atoms 1, 2, 3, 4, 5 cannot be given alternating "
            "single and double bonds"},
        {"smi", "Cc tail\n", "Not a valid structure: atom 2 (C) is marked aromatic outside a ring"},
        {"smi", "c alone\n", "Not a valid structure: atom 1 (C) is marked aromatic outside a ring"},
        // Why a SMILES text cannot be read, where the text shows it.
        {"smi", "C1CC open\n", "Not a readable SMILES text 'C1CC': ring bond 1 is never closed"},
        {"smi", "C12CC1CC2C3 open\n",
            "Not a readable SMILES text 'C12CC1CC2C3': ring bond 3 is never closed"},
        {"smi", "C12CC open\n",
            "Not a readable SMILES text 'C12CC': ring bonds 1, 2 are never closed"},
        {"smi", "C%(123)CC%10CC%10 open\n",
            "Not a readable SMILES text 'C%(123)CC%10CC%10': ring bond 123 is never closed"},
        {"smi", "C[Xy]C unknown\n", "Not a readable SMILES text 'C[Xy]C': unknown element Xy"},
        {"smi", "C[13Xy+]C unknown\n",
            "Not a readable SMILES text 'C[13Xy+]C': unknown element Xy"},
        {"smi", "CXyC unknown\n", "Not a readable SMILES text 'CXyC': unknown element Xy"},
        {"smi", "CCx unknown\n", "Not a readable SMILES text 'CCx': unknown element Cx"},
        {"smi", "CNaC bare\n",
            "Not a readable SMILES text 'CNaC': the element Na must be written in brackets, [Na]"},
        {"smi", "CKC bare\n",
            "Not a readable SMILES text 'CKC': the element K must be written in brackets, [K]"},
        {"smi", "C(C(C)C open\n",
            "Not a readable SMILES text 'C(C(C)C': a parenthesis '(' is never closed"},
        {"smi", "CC)C stray\n", "Not a readable SMILES text 'CC)C': a ')' closes no parenthesis"},
        {"smi", "C[CH open\n", "Not a readable SMILES text 'C[CH': a bracket '[' is never closed"},
        {"smi", "C]C stray\n", "Not a readable SMILES text 'C]C': a ']' closes no bracket"},
        // Brackets RDKit reads pass the walk: the fault found is the ring.
        {"smi", "[Uuo][se][13CH3+][C@@H]1[nH]C open\n",
            "Not a readable SMILES text '[Uuo][se][13CH3+][C@@H]1[nH]C': ring bond 1 is never "
            "closed"},
        // A fault the walk does not name: the text itself, a long one cut.
        {"smi", "C!C odd\n", "Not a readable SMILES text: 'C!C'"},
        {"smi", "C!" + std::string(5000, 'C') + " long\n",
            "Not a readable SMILES text: 'C!" + std::string(98, 'C') + "...' (5,002 characters)"},
        // A long list of atoms names the first ten.
        {"smi", "c1cccccccccccc1 thirteen\n",
            "Not a valid structure: the aromatic atoms 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 3 more "
            "cannot be given alternating single and double bonds"},
        {"smi", largeRing,
            "Not a valid structure: the aromatic atoms 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 1,191 "
            "more cannot be given alternating single and double bonds"},
    };
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("talvo_words_" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const auto& c : cases) {
        const fs::path path = dir / (std::string("record.") + c.suffix);
        const bool sd = std::string(c.suffix) == "sdf";
        std::ofstream(path, std::ios::binary)
            << (sd ? readAll(fixture("single.mol")) + "$$$$\n" : "CCO ethanol\n") << c.record;
        Source s;
        ASSERT_TRUE(s.append(path.string()));
        ASSERT_EQ(s.base_size(), 2u) << c.record;
        EXPECT_FALSE(s.getRefByURId(1).valid());
        EXPECT_EQ(s.getErrorByURId(1).substr(0, c.error.size()), c.error) << s.getErrorByURId(1);
    }
    fs::remove_all(dir);
}

} // namespace

namespace {

// Files the fuzzer found (fuzz/chem/run-fuzz copies them here): reading
// them must end in an orderly way.
TEST(BadInputFiles, FuzzFindingsReadOrderly)
{
    namespace fs = std::filesystem;
    fs::path dir = fixture("bad/fuzz");
    if (!fs::is_directory(dir))
        GTEST_SKIP() << "no fuzz findings";
    for (const auto& entry : fs::directory_iterator(dir)) {
        Talvo::Source s;
        s.append(entry.path().string());
        for (Talvo::URId id = 0; id < s.base_size(); ++id) {
            Talvo::Source::Ref ref = s.getRefByURId(id);
            if (ref.valid()) {
                EXPECT_NE(ref.compound(), nullptr) << entry.path();
            }
            (void)s.getTextByURId(id);
        }
    }
}

} // namespace
