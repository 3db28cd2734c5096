#include "StereoReadBack.h"
#include "TestApp.h"

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/DrawingCoords.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Compound.h>
#include <Talvo/Source.h>

#include <GraphMol/FileParsers/FileParsers.h>
#include <GraphMol/FileParsers/MolSupplier.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>
#include <GraphMol/SmilesParse/SmilesWrite.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Graphics;

namespace {

using StereoReadBack::canonical;
using StereoReadBack::held;
using StereoReadBack::readBack;
using Drawn = StereoReadBack::Drawing;

Drawn draw(boost::shared_ptr<void> compound)
{
    ensureGuiApp();
    return StereoReadBack::draw(compound);
}

bool has(const Drawn& d, const std::string& line)
{
    return std::find(d.lines.begin(), d.lines.end(), line) != d.lines.end();
}

// The words of a line after its first skip words.
std::string tail(const std::string& line, int skip)
{
    std::istringstream in(line);
    std::string word, out;
    for (int k = 0; in >> word; ++k)
        if (k >= skip)
            out += (out.empty() ? "" : " ") + word;
    return out;
}

std::string ownSmiles(const std::string& smiles)
{
    std::unique_ptr<RDKit::RWMol> mol(RDKit::SmilesToMol(smiles));
    return mol ? canonical(*mol) : "unreadable";
}

const std::string CasesSdf = std::string(FIXTURE_DIR) + "/stereo_cases.sdf";

Drawn drawRecord(const Talvo::Source& source, unsigned position)
{
    return draw(source.getRef(position).object());
}

struct SmilesCase
{
    const char* smiles;
    const char* name;
};

} // namespace

// Atom lines in record order (the record's atoms, then its hydrogens), the
// shown flag of each, then one line per bond with its drawn order.
TEST(DrawingCoords, AtomsThenBondsInRecordOrder)
{
    const Drawn d = draw(held(Talvo::Compound::fromSmiles("C#CC([2H])O")));
    // 5 record atoms, then 3 added hydrogens (one on C1, one on C3, one on O).
    ASSERT_EQ(d.lines.size(), 8u + 7u);
    const std::vector<std::string> atoms = {"C 1", "C 1", "C 1", "H 1", "O 1", "H 0", "H 0", "H 0"};
    for (std::size_t i = 0; i < atoms.size(); ++i)
        EXPECT_EQ(tail(d.lines[i], 2), atoms[i]) << d.lines[i];
    EXPECT_EQ(d.lines[8], "bond 1 2 3 plain");
    EXPECT_EQ(d.lines[9], "bond 2 3 1 plain");
    EXPECT_EQ(d.lines[10], "bond 3 4 1 plain");
    for (std::size_t i = 8; i < d.lines.size(); ++i)
        EXPECT_EQ(d.lines[i].rfind("bond ", 0), 0u) << d.lines[i];
}

class SmilesStereo : public ::testing::TestWithParam<SmilesCase>
{ };

// Every case's drawing reads back as the record's own isomer: E/Z kept by
// the computed layout, wedges and hashes on the drawn positions; and still
// so with every hydrogen shown where it lies.
TEST_P(SmilesStereo, DrawingReadsBackAsTheRecordsIsomer)
{
    const SmilesCase& c = GetParam();
    const Drawn d = draw(held(Talvo::Compound::fromSmiles(c.smiles)));
    EXPECT_EQ(readBack(d), ownSmiles(c.smiles)) << c.name;
    EXPECT_EQ(readBack(d, true), ownSmiles(c.smiles)) << c.name << ", every hydrogen shown";
}

INSTANTIATE_TEST_SUITE_P(Cases, SmilesStereo,
    ::testing::Values(SmilesCase{"C/C=C\\C", "cis-2-butene"},
        SmilesCase{"C/C=C/C", "trans-2-butene"}, SmilesCase{"OC(=O)/C=C\\C(=O)O", "maleic acid"},
        SmilesCase{"OC(=O)/C=C/C(=O)O", "fumaric acid"},
        SmilesCase{"CCCCCCCC/C=C\\CCCCCCCC(=O)O", "oleic acid"},
        SmilesCase{"C/C=C/C=C/C=C\\C", "a polyene"}, SmilesCase{"O/N=C/c1ccccc1", "an oxime"},
        SmilesCase{"CC(C)=CCC/C(C)=C\\CO", "nerol"}, SmilesCase{"C[C@@H](C(=O)O)N", "L-alanine"},
        SmilesCase{"C[C@H](C(=O)O)N", "D-alanine"},
        SmilesCase{"OC[C@H]1OC(O)[C@H](O)[C@@H](O)[C@@H]1O", "D-glucose"},
        SmilesCase{"OC[C@H]1OC(O)[C@H](O)[C@@H](O)[C@H]1O", "D-galactose"},
        SmilesCase{"C1CC[C@H]2CCCC[C@@H]2C1", "trans-decalin"},
        SmilesCase{"C1CC[C@H]2CCCC[C@H]2C1", "cis-decalin"},
        SmilesCase{"C[C@H]1CC[C@@H](C)CC1", "trans-1,4-dimethylcyclohexane"},
        SmilesCase{"F[C@H](Cl)Br", "bromochlorofluoromethane"},
        SmilesCase{"[H][C@@](C)(N)C(=O)O", "alanine with its hydrogen written"},
        SmilesCase{"C[C@]12CC[C@H]3[C@@H](CC=C4C[C@@H](O)CC[C@@]43C)[C@@H]1CC[C@@H]2[C@H](C)"
                   "CCCC(C)C",
            "cholesterol"},
        SmilesCase{"CN1CC[C@]23c4c5ccc(O)c4O[C@H]2[C@@H](O)C=C[C@H]3[C@H]1C5", "morphine"},
        SmilesCase{"C[C@@H]([C@@H](C(=O)O)N)O", "L-threonine"},
        SmilesCase{"C[S@](=O)c1ccccc1", "a sulfoxide"},
        SmilesCase{"C[C@]12CCCC[C@H]1CCCC2", "a methyldecalin"},
        SmilesCase{"[2H][C@@H](C)O", "a centre with a deuterium"},
        SmilesCase{"[NH3+][C@@H](C)C(=O)[O-]", "a zwitterion"},
        SmilesCase{"C1C[C@H]2C[C@@H]1[C@@H]1C[C@@H]21", "a cage"},
        SmilesCase{"CC=CC", "2-butene of open geometry (wavy)"},
        SmilesCase{"C/C=C/C(C)=CC", "a diene, one geometry open"}));

// A ring junction shows its hydrogen, and carries the wedge on it.
TEST(StereoDrawing, RingJunctionsShowTheirHydrogenWithTheWedge)
{
    const Drawn d = draw(held(Talvo::Compound::fromSmiles("C1CC[C@H]2CCCC[C@H]2C1")));
    int shownH = 0, stereoToH = 0;
    for (const std::string& line : d.lines)
        shownH += tail(line, 2) == "H 1";
    for (const BondPrimitive& b : d.prim->bonds)
        stereoToH += b.stereo != BondPrimitive::Plain && d.prim->atoms[b.second].element == 1;
    EXPECT_EQ(shownH, 2);
    EXPECT_EQ(stereoToH, 2);
}

namespace {

// The bond lines of a drawing: (first atom, second atom, order, style),
// atoms counted from 1.
struct BondLine
{
    int first, second, order;
    std::string style;
};

std::vector<BondLine> bondLines(const Drawn& d)
{
    std::vector<BondLine> out;
    for (const std::string& line : d.lines) {
        std::istringstream in(line);
        std::string word;
        BondLine b;
        if (in >> word && word == "bond" && in >> b.first >> b.second >> b.order >> b.style)
            out.push_back(b);
    }
    return out;
}

// The atoms (from 1) where wavy single bonds start, and whether any double
// bond is marked (drawn crossed).
std::vector<int> wavyStarts(const Drawn& d, bool& doubleMarked)
{
    std::vector<int> starts;
    doubleMarked = false;
    for (const BondLine& b : bondLines(d)) {
        if (b.style == "plain")
            continue;
        if (b.order == 2)
            doubleMarked = true;
        else if (b.style == "either")
            starts.push_back(b.first);
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}

struct WavyCase
{
    const char* smiles;
    // Atoms (from 1) of the double bonds whose geometry is shown unknown:
    // one wavy bond starts at one atom of each pair; none elsewhere.
    std::vector<std::pair<int, int>> open;
    const char* name;
};

} // namespace

// An open geometry is a wavy single bond from the double bond to one
// substituent; no double bond is crossed or drawn as one isomer.
TEST(StereoDrawing, UnknownGeometryIsAWavyBondToASubstituent)
{
    const std::vector<WavyCase> cases = {
        {"CC=CC", {{2, 3}}, "2-butene"},
        {"C/C=C/C", {}, "trans-2-butene"},
        {"C=CC", {}, "a terminal double bond"},
        {"CC(C)=CC", {}, "a symmetric end"},
        {"CC=NO", {{2, 3}}, "an oxime"},
        {"CN=NC", {{2, 3}}, "an azo compound"},
        // Trans in an eight- and a ten-membered ring: a layout keeps it.
        {"C1CCC/C=C/CC1", {}, "trans-cyclooctene"},
        {"C1CCCC/C=C/CCC1", {}, "trans-cyclodecene"},
        // The open bond takes the methyl, not the bond shared with the
        // stated double bond.
        {"C/C=C/C(C)=CC", {{4, 6}}, "a diene, one geometry open"},
        // Not the bond to the stereocentre, where one is free.
        {"C[C@H](O)C(C)=CC", {{4, 6}}, "beside a stereocentre"},
    };
    for (const WavyCase& c : cases) {
        const Drawn d = draw(held(Talvo::Compound::fromSmiles(c.smiles)));
        bool doubleMarked = false;
        const std::vector<int> starts = wavyStarts(d, doubleMarked);
        EXPECT_FALSE(doubleMarked) << c.name;
        ASSERT_EQ(starts.size(), c.open.size()) << c.name;
        for (std::size_t k = 0; k < starts.size(); ++k)
            EXPECT_TRUE(starts[k] == c.open[k].first || starts[k] == c.open[k].second)
                << c.name << ": wavy bond from atom " << starts[k];
        for (const BondLine& b : bondLines(d))
            if (b.style == "either") {
                EXPECT_NE(b.second, 2) << c.name << ": the wavy bond ends at the stereocentre";
                EXPECT_EQ(b.order, 1) << c.name;
            }
    }
}

// A ring double bond gets the wavy bond of an open geometry only where the
// ring lets both geometries exist: never in a ring of fewer than eight
// atoms, an eight-membered ring with another multiple bond, or a conjugated
// ring that is aromatic by Hueckel's rule (annulenes, the porphyrin
// macrocycle however its metal is bonded); always where the ring can hold a
// trans bond.
TEST(StereoDrawing, WavyBondsOnlyWhereBothGeometriesExist)
{
    struct Row
    {
        const char* smiles;
        unsigned wavy; // wavy bonds drawn
        const char* name;
    };
    const std::vector<Row> rows = {
        // Cis only.
        {"C1=CCCCCC1", 0, "cycloheptene"},
        {"C1=CC=CC=CC=C1", 0, "cyclooctatetraene"},
        {"C1=CCCC=CCC1", 0, "1,5-cyclooctadiene"},
        {"C1=CC=CCCCC1", 0, "1,3-cyclooctadiene"},
        {"C1=CC=C2C(=C1)C=CCCCC2", 0, "a benzocyclooctene"},
        {"CC1=CC(=O)OC(C)=C1", 0, "a pyranone"},
        // Both geometries exist.
        {"C1=CCCCCCC1", 1, "cyclooctene"},
        {"C1=CCCCCCCC1", 1, "cyclononene"},
        {"C1=CCCCCCCCCCCC1", 1, "cyclotridecene"},
        {"O=C1C=CCCCCCCCCCCCCCC1", 1, "a 17-ring enone"},
        {"C1=CCCC=CCCC1", 2, "1,5-cyclononadiene"},
        // Aromatic, by perception or by Hueckel's rule.
        {"C1=CC=CC=CC=CC=C1", 0, "[10]annulene"},
        {"C1=CC=CC=CC=CC=CC=CC=C1", 0, "[14]annulene"},
        {"C1=CC=CC=CC=CC=CC=CC=CC=CC=C1", 0, "[18]annulene"},
        {"CC=Cc1ccc2ccccc2c1", 1, "a propenylnaphthalene, its chain open"},
        // Porphyrins, free and with their metal bonded in every way.
        {"C1=CC2=CC3=CC=C(N3)C=C4C=CC(=N4)C=C5C=CC(=N5)C=C1N2", 0, "porphine"},
        {"C1=CC2=CC3=CC=C4N3[Zn]N5C(=CC1=N2)C=CC5=CC6=NC(=C4)C=C6", 0,
            "zinc porphine, metal bonded to two N"},
        {"C1=CC2=CC3=CC=C4N3[Fe]N5C(=CC1=N2)C=CC5=CC6=NC(=C4)C=C6", 0,
            "iron porphine, metal bonded to two N"},
        {"C1=CC2=[N+]3C1=Cc1ccc4n1[Zn-2]31n3c(ccc3=CC3=[N+]1C(=C4)C=C3)=C2", 0,
            "zinc porphine, metal bonded to four N"},
        {"[Zn+2].C1=CC2=CC3=CC=C([N-]3)C=C4C=CC(=N4)C=C5C=CC(=N5)C=C1[N-]2", 0,
            "zinc porphine, a salt"},
    };
    for (const Row& row : rows) {
        const Drawn d = draw(held(Talvo::Compound::fromSmiles(row.smiles)));
        bool doubleMarked = false;
        EXPECT_EQ(wavyStarts(d, doubleMarked).size(), row.wavy) << row.name;
        EXPECT_FALSE(doubleMarked) << row.name;
    }
}

// The drawn positions of a drawing's atoms (from 1), in model units.
std::vector<std::pair<double, double>> drawnPositions(const Drawn& d)
{
    std::vector<std::pair<double, double>> out(1);
    for (const std::string& line : d.lines) {
        std::istringstream in(line);
        double x = 0, y = 0;
        if (line.rfind("bond", 0) != 0 && in >> x >> y)
            out.emplace_back(x, y);
    }
    return out;
}

// A cumulene of an odd number of double bonds keeps the geometry of its
// ends: Z and E are drawn apart, the end substituents on one side of the
// chain's line or on either; one whose ends the record leaves open gets a
// wavy bond at an end, one with a symmetric end none.
TEST(StereoDrawing, CumulenesKeepTheGeometryOfTheirEnds)
{
    struct Row
    {
        const char* smiles;
        int end1, end2, sub1, sub2; // chain ends and their substituents, from 1
        int sameSide; // 1 Z, 0 E, -1 open (wavy), -2 no geometry
    };
    const std::vector<Row> rows = {
        {"C/C=C=C=C\\C", 2, 5, 1, 6, 1},
        {"C/C=C=C=C/C", 2, 5, 1, 6, 0},
        {"F/C=C=C=C/F", 2, 5, 1, 6, 0},
        {"C/C=C=C=C=C=C\\C", 2, 7, 1, 8, 1},
        {"C(/C)=C=C=C/C", 1, 4, 2, 5, 1},
        {"CC=C=C=CC", 2, 5, 1, 6, -1},
        {"CC(C)=C=C=CC", 2, 6, 1, 7, -2},
    };
    for (const Row& row : rows) {
        const std::string smiles = row.smiles;
        const Drawn d = draw(held(Talvo::Compound::fromSmiles(smiles)));
        bool doubleMarked = false;
        const std::vector<int> starts = wavyStarts(d, doubleMarked);
        EXPECT_FALSE(doubleMarked) << smiles;
        if (row.sameSide < 0) {
            EXPECT_EQ(starts.size(), row.sameSide == -1 ? 1u : 0u) << smiles;
            if (!starts.empty()) {
                EXPECT_TRUE(starts[0] == row.end1 || starts[0] == row.end2) << smiles;
            }
            continue;
        }
        EXPECT_TRUE(starts.empty()) << smiles;
        const auto pos = drawnPositions(d);
        const auto [ax, ay] = pos[std::size_t(row.end1)];
        const auto [bx, by] = pos[std::size_t(row.end2)];
        // Structured bindings are captured by copy: clang before C++20
        // cannot capture them by reference.
        auto side = [&, ax = ax, ay = ay, bx = bx, by = by](int atom) {
            const auto [x, y] = pos[std::size_t(atom)];
            return (bx - ax) * (y - ay) - (by - ay) * (x - ax) > 0;
        };
        EXPECT_EQ(side(row.sub1) == side(row.sub2), row.sameSide == 1) << smiles;
    }
}

// Records of a Mol file: a 2D file's own wedges are drawn as the author set
// them (even on a ring bond, where none would be chosen), a wavy bond of the
// file stays and its crossed double bond is drawn as a wavy bond beside it; 3D records get their E/Z and configurations from
// the coordinates.
TEST(StereoDrawing, MolFileRecordsKeepTheirStereo)
{
    Talvo::SharedSource source(new Talvo::Source);
    ASSERT_TRUE(source->append(CasesSdf));
    ASSERT_EQ(source->size(), 11u);
    std::unique_ptr<RDKit::SDMolSupplier> own(new RDKit::SDMolSupplier(CasesSdf, true, false));
    // Marks of the file's own drawings, by record (from 0); the wedge to a
    // hydrogen shows the hydrogen.
    const std::map<unsigned, std::vector<std::string>> fileMarks = {
        {0, {"bond 2 3 1 wedge", "bond 2 1 1 plain"}}, {1, {"bond 2 1 1 hash"}},
        {2, {"bond 2 3 2 plain"}}, {3, {"bond 2 5 1 either"}}, {10, {"bond 1 5 1 wedge"}}};
    std::vector<std::string> readBacks;
    for (unsigned r = 0; r < source->size(); ++r) {
        const Drawn d = drawRecord(*source, r);
        if (fileMarks.count(r)) {
            for (const std::string& mark : fileMarks.at(r))
                EXPECT_TRUE(has(d, mark)) << "record " << r + 1 << ": " << mark;
        }
        if (r == 10) {
            EXPECT_EQ(tail(d.lines[4], 2), "H 1");
        }
        if (r == 2) {
            bool doubleMarked = false;
            const std::vector<int> starts = wavyStarts(d, doubleMarked);
            EXPECT_FALSE(doubleMarked);
            ASSERT_EQ(starts.size(), 1u);
            EXPECT_TRUE(starts[0] == 2 || starts[0] == 3) << starts[0];
        }
        std::unique_ptr<RDKit::ROMol> mol(own->next());
        ASSERT_TRUE(mol);
        RDKit::RWMol copy(*mol);
        readBacks.push_back(readBack(d));
        const std::string own = canonical(copy);
        EXPECT_EQ(readBacks.back(), own) << "record " << r + 1;
        EXPECT_EQ(readBack(d, true), own) << "record " << r + 1 << ", every hydrogen shown";
    }
    // cis/trans-2-butene, maleic/fumaric acid, L/D-alanine from 3D.
    const std::vector<std::string> threeD(readBacks.begin() + 4, readBacks.begin() + 10);
    const std::vector<std::string> expected = {"C/C=C\\C", "C/C=C/C", "O=C(O)/C=C\\C(=O)O",
        "O=C(O)/C=C/C(=O)O", "C[C@H](N)C(=O)O", "C[C@@H](N)C(=O)O"};
    EXPECT_EQ(threeD, expected);
}

// An N-H+ has no configuration (it inverts through its free base), and
// neither has a ring carbon that is a stereocentre only relative to one:
// from 3D coordinates a piperazinium and a piperidinium get no mark at N or
// at that carbon, while the other centres keep theirs; so does a SMILES
// that states the configuration of an N-H+.
TEST(StereoDrawing, ProtonatedAminesGetNoMarks)
{
    const std::string file = std::string(FIXTURE_DIR) + "/protonated_amines.sdf";
    Talvo::SharedSource source(new Talvo::Source);
    ASSERT_TRUE(source->append(file));
    ASSERT_EQ(source->size(), 2u);
    std::unique_ptr<RDKit::SDMolSupplier> own(new RDKit::SDMolSupplier(file, true, false));
    struct Row
    {
        const char* name;
        std::vector<int> unmarked; // atoms from 1
        std::size_t centres; // atoms that carry a wedge or hash
    };
    const std::vector<Row> rows = {{"a piperazinium", {28, 29}, 6}, {"a piperidinium", {30, 4}, 0}};
    std::vector<Drawn> drawings;
    for (unsigned r = 0; r < rows.size(); ++r)
        drawings.push_back(drawRecord(*source, r));
    drawings.push_back(draw(held(Talvo::Compound::fromSmiles("C[N@@H+](CC)CCC"))));
    for (std::size_t r = 0; r < drawings.size(); ++r) {
        const Row row = r < rows.size() ? rows[r] : Row{"an acyclic N-H+", {2}, 0};
        std::vector<int> marked;
        for (const BondLine& b : bondLines(drawings[r]))
            if (b.style != "plain")
                marked.push_back(b.first);
        for (int atom : row.unmarked)
            EXPECT_EQ(std::count(marked.begin(), marked.end(), atom), 0)
                << row.name << ": a mark at atom " << atom;
        std::sort(marked.begin(), marked.end());
        marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
        EXPECT_EQ(marked.size(), row.centres) << row.name;
        if (r < rows.size()) {
            std::unique_ptr<RDKit::ROMol> mol(own->next());
            ASSERT_TRUE(mol);
            RDKit::RWMol copy(*mol);
            EXPECT_EQ(readBack(drawings[r]), canonical(copy)) << row.name;
        }
    }
}

// Stereo changes nothing else of the drawing: the same atoms and bonds in
// the same order, hydrogens hidden as before.
TEST(StereoDrawing, WedgesLeaveTheRestOfTheDrawingAlone)
{
    const Drawn chiral = draw(held(Talvo::Compound::fromSmiles("C[C@@H](O)CC")));
    const Drawn plain = draw(held(Talvo::Compound::fromSmiles("CC(O)CC")));
    ASSERT_EQ(chiral.lines.size(), plain.lines.size());
    int wedges = 0;
    for (std::size_t i = 0; i < chiral.lines.size(); ++i) {
        if (chiral.lines[i].rfind("bond", 0) == 0) {
            wedges += tail(chiral.lines[i], 4) != "plain";
            continue;
        }
        EXPECT_EQ(tail(chiral.lines[i], 2), tail(plain.lines[i], 2));
    }
    EXPECT_EQ(wedges, 1);
}
