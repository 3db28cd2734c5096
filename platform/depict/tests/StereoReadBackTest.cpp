#include "StereoReadBack.h"
#include "TestApp.h"

#include <Talvo/Compound.h>
#include <Talvo/Source.h>

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using StereoReadBack::Read;

namespace {

// How often each reading occurs among elements, and the lost and wrong ones
// by name.
struct Tally
{
    unsigned asStated = 0;
    std::vector<std::string> lost, other;

    void add(const std::string& where, const std::vector<StereoReadBack::Element>& elements)
    {
        for (const StereoReadBack::Element& e : elements) {
            if (e.read == Read::AsStated)
                ++asStated;
            else
                (e.read == Read::Lost ? lost : other).push_back(where + " " + e.what);
        }
    }
};

// A record's drawing read back against the record's own text; a whole
// drawing that reads as another isomer while every element reads as stated
// (a ring's relative configuration, which has no R or S) counts as an
// "isomer" drawn as the other one.
std::vector<StereoReadBack::Element> readRecord(
    const std::string& text, bool smiles, boost::shared_ptr<void> compound)
{
    std::unique_ptr<RDKit::RWMol> record = StereoReadBack::recordMolecule(text, smiles);
    if (!record)
        return {};
    const StereoReadBack::Drawing d = StereoReadBack::draw(compound);
    bool readable = false;
    std::vector<StereoReadBack::Element> elements = StereoReadBack::compare(*record, d, &readable);
    if (!readable)
        return {{"drawing", Read::Other}};
    const bool allAsStated = std::all_of(elements.begin(), elements.end(),
        [](const StereoReadBack::Element& e) { return e.read == Read::AsStated; });
    RDKit::RWMol own(*record);
    if (allAsStated && StereoReadBack::readBack(d) != StereoReadBack::canonical(own))
        elements.push_back({"isomer", Read::Other});
    return elements;
}

std::vector<StereoReadBack::Element> readSmiles(const std::string& smiles)
{
    return readRecord(smiles, true, StereoReadBack::held(Talvo::Compound::fromSmiles(smiles)));
}

// The structure files the drawing and chemistry tests read, and the
// workbench's sample file.
std::vector<std::string> drawingFixtures()
{
    std::vector<std::string> files;
    for (const char* dir :
        {FIXTURE_DIR, TALVO_FIXTURE_DIR, KEYS_FIXTURE_DIR, CALC_FIXTURE_DIR, CSRML_FIXTURE_DIR}) {
        const QDir folder(dir);
        for (const QString& name :
            folder.entryList({"*.sdf", "*.smi", "*.mol"}, QDir::Files, QDir::Name))
            files.push_back(folder.filePath(name).toStdString());
    }
    files.push_back(SAMPLE_STRUCTURES);
    return files;
}

std::string baseName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

// Stated ring geometries in rings of eight atoms and more are drawn as
// stated: a trans bond turns the ring back at one of its ends (a re-entrant
// ring), whatever other multiple bond the ring holds, and a cis bond stays
// cis beside it; humulene's ring keeps even bonds.
TEST(StereoReadBack, StatedRingGeometriesAreDrawnAsStated)
{
    ensureGuiApp();
    struct Row
    {
        const char* smiles;
        const char* name;
        unsigned lost;
    };
    const std::vector<Row> rows = {
        {"C1CCC/C=C/CC1", "(E)-cyclooctene", 0},
        {"C1CCC/C=C\\CC1", "(Z)-cyclooctene", 0},
        {"C1=C\\CC/C=C/CC/1", "(1Z,5E)-cycloocta-1,5-diene", 0},
        {"C1=C/CC/C=C/CC/1", "(1E,5E)-cycloocta-1,5-diene", 0},
        {"C1CCC/C=C/CCC1", "(E)-cyclononene", 0},
        {"C1CCCC/C=C/CCC1", "(E)-cyclodecene", 0},
        {"C/C1=C\\CC(C)(C)/C=C/C/C(C)=C/CC1", "humulene", 0},
        {"CC1CCC/C=C/CC1C", "a dimethyl-(E)-cyclooctene", 0},
        {"C1CC2CC2C/C=C/C1", "an (E)-cyclooctene fused to a cyclopropane", 0},
        // Lost: twelve stated geometries in one ring are more than the ways
        // of turning a ring are tried for (ten), and neither engine draws
        // them; each is shown as unknown.
        {"C1=C/C=C/C=C/C=C/C=C/C=C/C=C/C=C/C=C/C=C/C=C/C=C/1", "a [24]annulene", 12},
    };
    for (const Row& row : rows) {
        Tally tally;
        tally.add(row.name, readSmiles(row.smiles));
        EXPECT_TRUE(tally.other.empty()) << row.name << ": " << tally.other.front();
        EXPECT_EQ(tally.lost.size(), row.lost) << row.name;
    }
    // Humulene's ring: its longest bond within three times the median.
    const StereoReadBack::Drawing d = StereoReadBack::draw(
        StereoReadBack::held(Talvo::Compound::fromSmiles("C/C1=C\\CC(C)(C)/C=C/C/C(C)=C/CC1")));
    std::vector<std::pair<double, double>> at;
    std::vector<double> lengths;
    for (const std::string& line : d.lines) {
        std::istringstream in(line);
        std::string first;
        in >> first;
        if (first == "bond") {
            unsigned i = 0, j = 0;
            in >> i >> j;
            lengths.push_back(
                std::hypot(at[i - 1].first - at[j - 1].first, at[i - 1].second - at[j - 1].second));
        } else {
            double y = 0;
            in >> y;
            at.emplace_back(std::stod(first), y);
        }
    }
    std::sort(lengths.begin(), lengths.end());
    ASSERT_FALSE(lengths.empty());
    EXPECT_LE(lengths.back(), 3.0 * lengths[lengths.size() / 2]);
}

// Every drawing fixture of the tree read back: no stereocentre or stated
// double-bond geometry drawn as the other one, and those lost (drawn as
// unknown) are the ones named here, with why.
TEST(StereoReadBack, DrawingFixturesShowEveryStatedElement)
{
    ensureGuiApp();
    // File, record (from 1), element: why the drawing cannot show it.
    const std::map<std::string, std::string> expectedLost = {};
    Tally tally;
    for (const std::string& file : drawingFixtures()) {
        Talvo::SharedSource source(new Talvo::Source);
        if (!source->append(file))
            continue;
        const bool smiles = file.size() > 4 && file.compare(file.size() - 4, 4, ".smi") == 0;
        for (unsigned r = 0; r < source->size(); ++r)
            tally.add(baseName(file) + " #" + std::to_string(r + 1),
                readRecord(source->getText(r), smiles, source->getRef(r).object()));
    }
    EXPECT_GT(tally.asStated, 100u);
    for (const std::string& wrong : tally.other)
        ADD_FAILURE() << wrong << " is drawn as the other one";
    std::vector<std::string> expected;
    for (const auto& [what, why] : expectedLost)
        expected.push_back(what);
    std::sort(tally.lost.begin(), tally.lost.end());
    EXPECT_EQ(tally.lost, expected);
}

// The read-back tells a drawing of the other isomer from one that shows a
// configuration or geometry as unknown: a wedge turned into a hash, a
// substituent of a double bond mirrored across it, a wavy or plain bond in
// place of the wedge.
TEST(StereoReadBack, TellsTheOtherIsomerFromAnUnknownOne)
{
    ensureGuiApp();
    auto readAs = [](const std::string& smiles, auto change) {
        StereoReadBack::Drawing d =
            StereoReadBack::draw(StereoReadBack::held(Talvo::Compound::fromSmiles(smiles)));
        change(d.lines);
        std::unique_ptr<RDKit::RWMol> record = StereoReadBack::recordMolecule(smiles, true);
        const std::vector<StereoReadBack::Element> elements = StereoReadBack::compare(*record, d);
        EXPECT_EQ(elements.size(), 1u) << smiles;
        return elements.empty() ? Read::AsStated : elements.front().read;
    };
    // Every wedge and hash of the drawing in the style given for it.
    auto restyle = [](const std::string& wedge, const std::string& hash) {
        return [wedge, hash](std::vector<std::string>& lines) {
            for (std::string& line : lines)
                for (const auto& [from, to] : {std::make_pair(std::string(" wedge"), wedge),
                         std::make_pair(std::string(" hash"), hash)})
                    if (line.rfind("bond", 0) == 0 && line.size() > from.size() &&
                        line.compare(line.size() - from.size(), from.size(), from) == 0) {
                        line.replace(line.size() - from.size(), from.size(), " " + to);
                        break;
                    }
        };
    };
    const std::string alanine = "C[C@@H](C(=O)O)N";
    EXPECT_EQ(readAs(alanine, [](std::vector<std::string>&) {}), Read::AsStated);
    EXPECT_EQ(readAs(alanine, restyle("hash", "wedge")), Read::Other);
    EXPECT_EQ(readAs(alanine, restyle("either", "either")), Read::Lost);
    EXPECT_EQ(readAs(alanine, restyle("plain", "plain")), Read::Lost);
    // trans-2-butene with its first methyl mirrored across the double bond.
    EXPECT_EQ(readAs("C/C=C/C",
                  [](std::vector<std::string>& lines) {
                      double x[3], y[3];
                      for (int k = 0; k < 3; ++k) {
                          std::istringstream in(lines[std::size_t(k)]);
                          in >> x[k] >> y[k];
                      }
                      const double dx = x[2] - x[1], dy = y[2] - y[1];
                      const double t =
                          ((x[0] - x[1]) * dx + (y[0] - y[1]) * dy) / (dx * dx + dy * dy);
                      const double mx = 2 * (x[1] + t * dx) - x[0], my = 2 * (y[1] + t * dy) - y[0];
                      std::istringstream in(lines[0]);
                      double skip;
                      std::string rest;
                      in >> skip >> skip;
                      std::getline(in, rest);
                      lines[0] = std::to_string(mx) + " " + std::to_string(my) + rest;
                  }),
        Read::Other);
}

// A stated geometry that the layout drawn does not keep is shown as unknown
// (a wavy bond), never as the other isomer: even in a ring whose geometry
// would be fixed were it left open ((1Z,5E)-cycloocta-1,5-diene drawn as a
// regular octagon loses its E bond and keeps its Z bond), and even where
// the only bond for the wavy line touches a double bond drawn as stated
// (which is then lost too), as in a conjugated ring triene drawn as a
// regular polygon.
TEST(StereoReadBack, AStatedGeometryTheLayoutTurnsIsShownAsUnknown)
{
    ensureGuiApp();
    struct Row
    {
        const char* smiles;
        unsigned ring; // its first atoms, laid out anew as a regular polygon
        unsigned asStated;
        std::vector<std::string> lost;
    };
    const std::vector<Row> rows = {
        {"C1=C\\CC/C=C/CC/1", 8, 1, {" double bond 5=6"}},
        {"C1=C\\C=C\\C=C/CCCCCC/1", 12, 1, {" double bond 1=2", " double bond 3=4"}},
    };
    for (const Row& row : rows) {
        // Drawn once for its layout, then with its ring laid out anew.
        const boost::shared_ptr<void> held =
            StereoReadBack::held(Talvo::Compound::fromSmiles(row.smiles));
        StereoReadBack::draw(held);
        const Talvo::Compound& compound = *static_cast<const Talvo::Compound*>(held.get());
        for (unsigned k = 0; k < row.ring; ++k) {
            const double turn = 2.0 * 3.14159265358979 * k / row.ring;
            compound.getAtomByIndex(k).setPosition(1.5 * std::cos(turn), 1.5 * std::sin(turn));
        }
        const StereoReadBack::Drawing d = StereoReadBack::draw(held);
        std::unique_ptr<RDKit::RWMol> record = StereoReadBack::recordMolecule(row.smiles, true);
        Tally tally;
        tally.add("", StereoReadBack::compare(*record, d));
        EXPECT_EQ(tally.asStated, row.asStated) << row.smiles;
        std::sort(tally.lost.begin(), tally.lost.end());
        EXPECT_EQ(tally.lost, row.lost) << row.smiles;
        EXPECT_TRUE(tally.other.empty()) << row.smiles << ":" << tally.other.front();
    }
}
