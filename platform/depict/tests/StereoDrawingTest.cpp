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

boost::shared_ptr<void> held(std::unique_ptr<Talvo::Compound> compound)
{
    return boost::shared_ptr<void>(
        compound.release(), [](void* p) { delete static_cast<Talvo::Compound*>(p); });
}

// A record drawn through the default tree, and the drawing as text.
struct Drawn
{
    boost::shared_ptr<CompoundPrimitive> prim;
    std::vector<std::string> lines;
    bool has(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

Drawn draw(boost::shared_ptr<void> compound)
{
    ensureGuiApp();
    Drawn d;
    TalvoCompoundGenerator generator;
    d.prim = boost::dynamic_pointer_cast<CompoundPrimitive>(generator.generate(compound));
    QImage image(240, 240, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CompoundLayerData layer;
    layer.painter = &painter;
    layer.cell = QRect(0, 0, 240, 240);
    layer.compound = d.prim.get();
    CompoundDrawer().draw(layer);
    painter.end();
    std::istringstream in(DrawingCoords::lines(layer));
    for (std::string line; std::getline(in, line);)
        d.lines.push_back(line);
    return d;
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

// Canonical isomeric SMILES without hydrogen atoms; stereo marks on atoms
// and bonds that are no stereo element are dropped.
std::string canonical(RDKit::RWMol& mol)
{
    RDKit::MolOps::RemoveHsParameters params;
    params.removeDefiningBondStereo = true;
    RDKit::MolOps::removeHs(mol, params, false);
    RDKit::MolOps::assignStereochemistry(mol, true, true);
    return RDKit::MolToSmiles(mol, true);
}

// The drawing read back as a chemist reads it, by RDKit's Mol block reader:
// the shown atoms at their drawn positions with the drawn orders and
// wedges; hidden hydrogens become hydrogen counts, or with everyHydrogen
// are read as shown at their positions (a page that shows hydrogens).
std::string readBack(const Drawn& d, bool everyHydrogen = false)
{
    struct A
    {
        double x, y;
        std::string symbol;
        bool shown;
    };
    std::vector<A> atoms;
    std::vector<std::vector<std::string>> bonds;
    for (const std::string& line : d.lines) {
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string s; in >> s;)
            w.push_back(s);
        if (w.size() == 5 && w[0] == "bond")
            bonds.push_back(w);
        else if (w.size() == 4)
            atoms.push_back(
                A{std::stod(w[0]), std::stod(w[1]), w[2], everyHydrogen || w[3] == "1"});
    }
    std::vector<int> index(atoms.size(), -1), hydrogens;
    int n = 0;
    for (std::size_t i = 0; i < atoms.size(); ++i)
        if (atoms[i].shown) {
            index[i] = n++;
            hydrogens.push_back(0);
        }
    std::ostringstream block, bondLines;
    int nBonds = 0;
    for (const auto& w : bonds) {
        const int i = index[std::stoi(w[1]) - 1], j = index[std::stoi(w[2]) - 1];
        if (i < 0 || j < 0) {
            ++hydrogens[i < 0 ? j : i];
            continue;
        }
        const int order = std::stoi(w[3]);
        const int stereo = w[4] == "wedge" ? 1
            : w[4] == "hash"               ? 6
            : w[4] == "either"             ? (order == 2 ? 3 : 4)
                                           : 0;
        char line[64];
        std::snprintf(line, sizeof line, "%3d%3d%3d%3d\n", i + 1, j + 1, order, stereo);
        bondLines << line;
        ++nBonds;
    }
    char counts[64];
    std::snprintf(counts, sizeof counts, "%3d%3d  0  0  0  0  0  0  0  0999 V2000\n", n, nBonds);
    block << "\n  test\n\n" << counts;
    for (const A& a : atoms)
        if (a.shown) {
            char line[96];
            std::snprintf(line, sizeof line,
                "%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0\n", a.x, a.y, 0.0,
                a.symbol.c_str());
            block << line;
        }
    block << bondLines.str();
    // Charges and isotopes as the labels show them, one line per atom.
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        if (index[i] < 0)
            continue;
        char line[64];
        if (d.prim->atoms[i].charge) {
            std::snprintf(
                line, sizeof line, "M  CHG  1%4d%4d\n", index[i] + 1, d.prim->atoms[i].charge);
            block << line;
        }
        if (d.prim->atoms[i].isotope) {
            std::snprintf(
                line, sizeof line, "M  ISO  1%4d%4d\n", index[i] + 1, d.prim->atoms[i].isotope);
            block << line;
        }
    }
    block << "M  END\n";
    std::unique_ptr<RDKit::RWMol> mol(RDKit::MolBlockToMol(block.str(), false, false));
    if (!mol)
        return "unreadable";
    for (int k = 0; k < n; ++k) {
        RDKit::Atom* atom = mol->getAtomWithIdx(unsigned(k));
        atom->setNoImplicit(true);
        atom->setNumExplicitHs(unsigned(hydrogens[k]));
    }
    // As the Mol block reader does after sanitizing: double-bond geometry
    // needs the rings.
    RDKit::MolOps::sanitizeMol(*mol);
    RDKit::MolOps::clearSingleBondDirFlags(*mol);
    RDKit::MolOps::detectBondStereochemistry(*mol);
    RDKit::MolOps::assignStereochemistry(*mol, true, true);
    return canonical(*mol);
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
        SmilesCase{"CC=CC", "2-butene of open geometry (crossed)"}));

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

// An open geometry is crossed, never drawn as one isomer; a geometry no
// computed layout can keep (trans in an eight-membered ring) is crossed
// rather than drawn cis, one that a layout keeps (trans in a ten-membered
// ring) is drawn plain.
TEST(StereoDrawing, DoubleBondsOfUnknownOrLostGeometryAreCrossed)
{
    EXPECT_TRUE(draw(held(Talvo::Compound::fromSmiles("CC=CC"))).has("bond 2 3 2 either"));
    EXPECT_TRUE(draw(held(Talvo::Compound::fromSmiles("C/C=C/C"))).has("bond 2 3 2 plain"));
    // Terminal and symmetric double bonds have no geometry to mark.
    EXPECT_TRUE(draw(held(Talvo::Compound::fromSmiles("C=CC"))).has("bond 1 2 2 plain"));
    EXPECT_TRUE(draw(held(Talvo::Compound::fromSmiles("CC(C)=CC"))).has("bond 2 4 2 plain"));
    EXPECT_TRUE(draw(held(Talvo::Compound::fromSmiles("C1CCC/C=C/CC1"))).has("bond 5 6 2 either"));
    EXPECT_TRUE(draw(held(Talvo::Compound::fromSmiles("C1CCCC/C=C/CCC1"))).has("bond 6 7 2 plain"));
}

// Records of a Mol file: a 2D file's own wedges are drawn as the author set
// them (even on a ring bond, where none would be chosen), crossed and wavy
// bonds of the file stay; 3D records get their E/Z and configurations from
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
        {2, {"bond 2 3 2 either"}}, {3, {"bond 2 5 1 either"}}, {10, {"bond 1 5 1 wedge"}}};
    std::vector<std::string> readBacks;
    for (unsigned r = 0; r < source->size(); ++r) {
        const Drawn d = drawRecord(*source, r);
        if (fileMarks.count(r)) {
            for (const std::string& mark : fileMarks.at(r))
                EXPECT_TRUE(d.has(mark)) << "record " << r + 1 << ": " << mark;
        }
        if (r == 10) {
            EXPECT_EQ(tail(d.lines[4], 2), "H 1");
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
