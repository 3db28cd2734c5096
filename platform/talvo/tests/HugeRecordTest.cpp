// Records far larger than any structure a chemist draws: each is read, or
// becomes an invalid record that says which size bound it is past, without
// crashing and without holding more than the bounded record in memory. The
// records are generated here, between two ordinary ones that must keep
// their ids and stay readable.

#include "HugeRecords.h"
#include "Records/RecordLimits.h"
#include "Records/RecordScanner.h"
#include "RingRecords.h"
#include "Perception/RingSystems.h"
#include "TestSupport.h"

#include <Talvo/Source.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Talvo;

namespace {

struct HugeRecord
{
    const char* name;
    const char* suffix;
    std::string (*make)();
    // "" when the record is built; else its error.
    std::string error;
    // Atoms of the built record, hydrogens included.
    unsigned atoms;
    // The name of a record past the byte bound, read without reading the
    // record whole.
    std::string title = "";
};

// An SD record whose data field holds more than the byte bound.
std::string sdWithBigField()
{
    std::string s = HugeRecords::sdAtom("bigfield");
    s.resize(s.size() - 5); // without its "$$$$" line
    s += "> <DATA>\n";
    s.resize(s.size() + RecordLimits::MaxRecordBytes, 'x');
    return s + "\n\n$$$$\n";
}

std::string smilesPastTheByteBound()
{
    return std::string(RecordLimits::MaxRecordBytes, 'C') + " \tlong line\r\n";
}

std::string pastTheByteBound(const std::string& text)
{
    return RecordLimits::tooLarge(text.size(), "bytes", RecordLimits::MaxRecordBytes);
}

const std::string SdBefore = HugeRecords::sdAtom("methane");
const std::string SdAfter = HugeRecords::sdAtom("benzene");

const HugeRecord Records[] = {
    // Deep chains: built on a stack large enough for RDKit's recursive ring
    // finding.
    {"V3000Chain30000", "sdf", [] { return HugeRecords::v3000Chain(30000); }, "", 90002},
    {"V3000ChainAtTheAtomBound", "sdf",
        [] { return HugeRecords::v3000Chain(RecordLimits::MaxAtoms); }, "",
        3 * RecordLimits::MaxAtoms + 2},
    {"V3000ChainPastTheAtomBound", "sdf",
        [] { return HugeRecords::v3000Chain(RecordLimits::MaxAtoms + 1); },
        "Too large to read: 100,001 atoms (at most 100,000)", 0},
    // A counts line that asks for more than the lines hold is refused
    // before any line is read.
    {"V3000CountsOfAMillionAtoms", "sdf", [] { return HugeRecords::v3000Counts(1000000, 10); },
        "Too large to read: 1,000,000 atoms (at most 100,000)", 0},
    {"V3000CountsPastTheBondBound", "sdf", [] { return HugeRecords::v3000Counts(10, 300000); },
        "Too large to read: 300,000 bonds (at most 200,000)", 0},
    {"LadderAtTheRingSystemBound", "sdf",
        [] { return HugeRecords::v3000Ladder(RecordLimits::MaxRingSystemAtoms / 2); }, "",
        RecordLimits::MaxRingSystemAtoms * 2 + 4},
    {"LadderPastTheRingSystemBound", "sdf",
        [] { return HugeRecords::v3000Ladder(RecordLimits::MaxRingSystemAtoms / 2 + 1); },
        "Too large to read: 3,002 atoms in one ring system (at most 3,000)", 0},
    // Many ring systems: their rings are found one system at a time, within
    // the bound on rings and on the atoms of large systems together.
    {"SmilesRingChain", "smi", [] { return RingRecords::ringChain(300, true) + " chain\n"; }, "",
        3005},
    {"SmilesRingChainPastTheRingBound", "smi",
        [] { return RingRecords::ringChain(RecordLimits::MaxRings + 1, false) + " chain\n"; },
        "Too large to read: 3,001 rings (at most 3,000)", 0},
    {"V3000DiamondClusters", "sdf",
        [] { return RingRecords::v3000("clusters", RingRecords::diamondClusters(12, 3)); }, "",
        5228},
    {"V3000DiamondClustersPastTheLargeSystemsBound", "sdf",
        [] { return RingRecords::v3000("clusters", RingRecords::diamondClusters(6, 4)); },
        "Too large to read: 3,462 atoms in ring systems of more than 400 atoms (at most 3,000)", 0},
    {"SmilesChainPastTheAtomBound", "smi", [] { return std::string(1000000, 'C') + " chain\n"; },
        "Too large to read: 1,000,000 atoms (at most 100,000)", 0},
    {"SmilesLadderPastTheRingSystemBound", "smi",
        [] { return HugeRecords::smilesLadder(RecordLimits::MaxRingSystemAtoms / 2 + 1) + "\n"; },
        "Too large to read: 3,002 atoms in one ring system (at most 3,000)", 0},
    // Methane molecules whose hydrogens would make half a million atoms.
    {"SmilesPastTheHydrogenBound", "smi",
        [] {
            std::string s = "C";
            for (unsigned i = 1; i < 100000; ++i)
                s += ".C";
            return s + " methanes\n";
        },
        "Too large to read: 500,000 atoms with hydrogens (at most 400,000)", 0},
    {"SmilesLineAtTheByteBound", "smi",
        [] {
            std::string s = "CCO ";
            s.resize(RecordLimits::MaxRecordBytes - 1, 'n');
            return s + "\n";
        },
        "", 9},
    {"SmilesLinePastTheByteBound", "smi",
        [] { return std::string(RecordLimits::MaxRecordBytes, 'C') + "\n"; },
        "Too large to read: 67,108,865 bytes (at most 67,108,864)", 0},
    {"SdDataFieldPastTheByteBound", "sdf", sdWithBigField, pastTheByteBound(sdWithBigField()), 0,
        "bigfield"},
    {"SmilesNamePastTheByteBound", "smi", smilesPastTheByteBound,
        pastTheByteBound(smilesPastTheByteBound()), 0, "long line"},
};

void PrintTo(const HugeRecord& r, std::ostream* os)
{
    *os << r.name;
}

class HugeRecordRead : public ::testing::TestWithParam<HugeRecord>
{ };

TEST_P(HugeRecordRead, IsBuiltOrSaysWhichBoundItIsPast)
{
    const HugeRecord& r = GetParam();
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() /
        ("talvo_huge_" + std::to_string(getpid()) + "_" + r.name + "." + r.suffix);
    const bool sd = std::string(r.suffix) == "sdf";
    {
        std::ofstream out(path, std::ios::binary);
        out << (sd ? SdBefore : "CCO ethanol\n") << r.make()
            << (sd ? SdAfter : "c1ccccc1 benzene\n");
    }
    Source s;
    ASSERT_TRUE(s.append(path.string()));
    ASSERT_EQ(s.base_size(), 3u);
    EXPECT_TRUE(s.getRefByURId(0).valid());
    EXPECT_TRUE(s.getRefByURId(2).valid());
    const Source::Ref ref = s.getPrivateRefByURId(1);
    EXPECT_EQ(s.getErrorByURId(1), r.error);
    if (r.error.empty()) {
        ASSERT_TRUE(ref.valid());
        EXPECT_EQ(ref.compound()->nAtom(), r.atoms);
    } else {
        EXPECT_FALSE(ref.valid());
        // A record past the byte bound keeps its name, read from its parts;
        // asked again, it is the name found first.
        if (r.error.find(" bytes ") != std::string::npos) {
            EXPECT_EQ(s.getNameByURId(1), r.title);
            EXPECT_EQ(s.getNameByURId(1), r.title);
        }
    }
    EXPECT_EQ(s.getNameByURId(2), "benzene");
    fs::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Bounds, HugeRecordRead, ::testing::ValuesIn(Records),
    [](const ::testing::TestParamInfo<HugeRecord>& i) { return std::string(i.param.name); });

// The counts the bounds are checked against, read from the text alone.
TEST(RecordLimits, CountsWhatTheTextDeclares)
{
    // A COUNTS line continued on the next line, and a second connection
    // table.
    const std::string block = "t\n\n\n  0  0  0     0  0            999 V3000\n"
                              "M  V30 BEGIN CTAB\nM  V30 COUNTS 12-\nM  V30 0 5 0 0 0\n"
                              "M  V30 END CTAB\nM  V30 BEGIN CTAB\nM  V30 COUNTS 3 2 0 0 0\n";
    const RecordLimits::Counts mol = RecordLimits::molBlockCounts(block);
    EXPECT_EQ(mol.atoms, 123u);
    EXPECT_EQ(mol.bonds, 7u);
    EXPECT_EQ(
        RecordLimits::molBlockCounts("x\n\n\n  3  2  0  0  0  0  0  0  0  0999 V2000\n").atoms, 0u);
    EXPECT_EQ(RecordLimits::molBlockCounts("M  V30 COUNTS 99999999999999999999999 1\n").atoms,
        std::size_t(-1));

    const struct
    {
        const char* smiles;
        std::size_t atoms, bonds;
    } smiles[] = {{"ClCBr", 3, 3}, {"[13CH3][N+](C)(C)C", 5, 5}, {"c1ccccc1", 6, 7},
        {"C%10CC%10", 3, 4}, {"C%(123)CC%(123)", 3, 4}, {"[Na+].[Cl-]", 2, 2}, {"*C", 2, 2},
        {"", 0, 0}};
    for (const auto& c : smiles) {
        const RecordLimits::Counts n = RecordLimits::smilesCounts(c.smiles);
        EXPECT_EQ(n.atoms, c.atoms) << c.smiles;
        EXPECT_EQ(n.bonds, c.bonds) << c.smiles;
    }
}

TEST(RingSystems, LargestSystemCountsOnlyAtomsOnCycles)
{
    typedef std::vector<RingSystems::Edge> Edges;
    const struct
    {
        const char* graph;
        std::size_t nodes;
        Edges edges;
        std::size_t largest;
    } cases[] = {
        {"chain", 4, {{0, 1}, {1, 2}, {2, 3}}, 0},
        {"triangle with a tail", 5, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}}, 3},
        // Naphthalene: two fused rings are one system.
        {"fused", 10,
            {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {4, 6}, {6, 7}, {7, 8}, {8, 9},
                {9, 5}},
            10},
        // Two rings joined by a bridge are two systems.
        {"bridged", 7, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 3}}, 4},
        {"self loop", 2, {{0, 0}, {0, 1}}, 0},
        {"double edge", 2, {{0, 1}, {1, 0}}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RingSystems::largestAtoms(c.nodes, c.edges), c.largest) << c.graph;

    // A ring of a million atoms is walked without recursion.
    const std::size_t n = 1000000;
    Edges ring;
    for (std::size_t i = 0; i < n; ++i)
        ring.emplace_back(i, (i + 1) % n);
    EXPECT_EQ(RingSystems::largestAtoms(n, ring), n);
}

} // namespace

// Indexing keeps no line whole: a line without its end yet is consumed as
// its bytes come, so a file of one line of gigabytes is indexed through a
// buffer of the usual size.
TEST(RecordStream, ConsumesALongLineAsItsBytesCome)
{
    std::vector<RecordSpan> spans;
    RecordStream lines(spans);
    const std::string piece(1000, 'C');
    std::size_t base = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines.lineStep(piece.data(), piece.size(), base, false), piece.size());
        base += piece.size();
    }
    const std::string end = "\nCCO x\n";
    EXPECT_EQ(lines.lineStep(end.data(), end.size(), base, true), end.size());
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].begin, 0u);
    EXPECT_EQ(spans[0].end, 5001u);
    EXPECT_EQ(spans[1].end, 5007u);

    // An SD line that starts like a "$$$$" line but holds more is no
    // terminator, and is not held back either.
    std::vector<RecordSpan> sd;
    RecordStream records(sd);
    const std::string text = "x\n$$$$" + piece;
    EXPECT_GT(records.sdStep(text.data(), text.size(), 0, false), text.size() - 4);
}
