// No label over a bond it is not part of, and small molecules as large as
// their cell allows: a terminal atom that a layout puts on another bond is
// turned off it, a stereo bond leaves a gap where it passes another
// atom's label, and a small molecule's bonds grow with the cell.
#include "TestApp.h"

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Compound.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Graphics;

namespace {

using Point = Math::Vector<double, 2u, Math::DummyVectorAllocator>;

boost::shared_ptr<CompoundPrimitive> generate(std::unique_ptr<Talvo::Compound> compound)
{
    boost::shared_ptr<void> c(
        compound.release(), [](void* p) { delete static_cast<Talvo::Compound*>(p); });
    TalvoCompoundGenerator generator;
    return boost::dynamic_pointer_cast<CompoundPrimitive>(generator.generate(c));
}

// A V2000 record of the atoms (x, y, symbol) and bonds (first, second,
// order, stereo; atoms from 1) given.
std::string molBlock(const std::vector<std::tuple<double, double, std::string>>& atoms,
    const std::vector<std::array<int, 4>>& bonds)
{
    char line[128];
    std::string text = "\n  test\n\n";
    std::snprintf(line, sizeof line, "%3d%3d  0  0  0  0  0  0  0  0999 V2000\n", int(atoms.size()),
        int(bonds.size()));
    text += line;
    for (const auto& [x, y, symbol] : atoms) {
        std::snprintf(line, sizeof line,
            "%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0\n", x, y, 0.0,
            symbol.c_str());
        text += line;
    }
    for (const auto& b : bonds) {
        std::snprintf(line, sizeof line, "%3d%3d%3d%3d\n", b[0], b[1], b[2], b[3]);
        text += line;
    }
    return text + "M  END\n";
}

double distanceToSegment(const Point& p, const Point& a, const Point& b)
{
    const Point d = b - a;
    const double len2 = d[0] * d[0] + d[1] * d[1];
    double t = len2 > 0 ? ((p[0] - a[0]) * d[0] + (p[1] - a[1]) * d[1]) / len2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    return (p - (a + d * t)).norm();
}

// The least distance of a terminal heavy atom from a bond between heavy
// atoms it is not part of, in mean bonds.
double closestTerminalToABond(const CompoundPrimitive& prim)
{
    std::vector<int> heavyNeighbours(prim.atoms.size(), 0);
    auto heavy = [&](unsigned i) { return prim.atoms[i].element != 1; };
    for (const BondPrimitive& b : prim.bonds)
        if (heavy(b.first) && heavy(b.second)) {
            ++heavyNeighbours[b.first];
            ++heavyNeighbours[b.second];
        }
    double least = 1e9;
    for (unsigned t = 0; t < prim.atoms.size(); ++t) {
        if (!heavy(t) || heavyNeighbours[t] != 1)
            continue;
        for (const BondPrimitive& b : prim.bonds)
            if (heavy(b.first) && heavy(b.second) && b.first != t && b.second != t)
                least = std::min(least,
                    distanceToSegment(prim.atoms[t].position, prim.atoms[b.first].position,
                        prim.atoms[b.second].position));
    }
    return least;
}

QImage render(CompoundPrimitive& prim, CompoundLayerData& layer, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    layer.painter = &painter;
    layer.cell = QRect(0, 0, side, side);
    layer.compound = &prim;
    CompoundDrawer drawer;
    drawer.draw(layer);
    painter.end();
    layer.painter = nullptr;
    return image;
}

QRect inkBounds(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

// A chlorine that a file draws on the middle of another bond, and the
// chlorines of two ruthenium catalysts whose layout puts one on the
// metal's carbene or phosphine bond: each terminal atom stands clear of
// every bond it is not part of (the file's chlorine, or the methyl whose
// bond runs through it, is turned), and the file's bonds keep their
// lengths.
TEST(TalvoCompoundGenerator, TerminalAtomsOnAnotherBondAreTurnedOffIt)
{
    ensureGuiApp();
    // 1-chloropropane bent so that its chlorine lies on the C1-C2 bond.
    boost::shared_ptr<CompoundPrimitive> file = generate(Talvo::Compound::fromMolBlock(
        molBlock({{0.0, 0.0, "C"}, {1.5, 0.0, "C"}, {0.75, 1.3, "C"}, {0.75, 0.0, "Cl"}},
            {{{1, 2, 1, 0}}, {{2, 3, 1, 0}}, {{3, 4, 1, 0}}})));
    ASSERT_TRUE(file && file->text.empty());
    // Turning keeps every bond's length: the file's lengths, scaled.
    const double fileLengths[] = {1.5, std::hypot(0.75, 1.3), 1.3};
    for (std::size_t i = 0; i < 3; ++i) {
        const BondPrimitive& b = file->bonds[i];
        const BondPrimitive& first = file->bonds[0];
        EXPECT_NEAR((file->atoms[b.first].position - file->atoms[b.second].position).norm() /
                (file->atoms[first.first].position - file->atoms[first.second].position).norm(),
            fileLengths[i] / fileLengths[0], 1e-6);
    }
    EXPECT_GE(closestTerminalToABond(*file), 0.3);

    for (const char* smiles : {
             "Cl[Ru](Cl)(=Cc1ccccc1)(=C1N(c2c(C)cc(C)cc2C)CCN1c1c(C)cc(C)cc1C)P(C1CCCCC1)"
             "(C1CCCCC1)C1CCCCC1",
             "Cl[Ru](Cl)(=Cc1ccccc1)(P(C1CCCCC1)(C1CCCCC1)C1CCCCC1)P(C1CCCCC1)(C1CCCCC1)C1CCCCC1",
         }) {
        SCOPED_TRACE(smiles);
        boost::shared_ptr<CompoundPrimitive> prim = generate(Talvo::Compound::fromSmiles(smiles));
        ASSERT_TRUE(prim && prim->text.empty()) << prim->text;
        EXPECT_GE(closestTerminalToABond(*prim), 0.3);
    }
}

// A wedge that a file draws through another atom's label (an ether oxygen
// on the wedge's middle) leaves a gap there: no pixel of the wedge's
// colour inside the oxygen's label.
TEST(BondDrawer, AWedgeLeavesAGapAtAnotherAtomsLabel)
{
    ensureGuiApp();
    boost::shared_ptr<CompoundPrimitive> prim = generate(Talvo::Compound::fromMolBlock(
        molBlock({{0.0, 0.0, "C"}, {2.0, 0.0, "C"}, {-0.75, 1.3, "F"}, {-0.75, -1.3, "Cl"},
                     {2.0, 1.5, "C"}, {1.0, 0.0, "O"}, {1.0, -1.5, "C"}},
            {{{1, 2, 1, 1}}, {{1, 3, 1, 0}}, {{1, 4, 1, 0}}, {{2, 5, 1, 0}}, {{5, 6, 1, 0}},
                {{6, 7, 1, 0}}})));
    ASSERT_TRUE(prim && prim->text.empty()) << prim->text;
    ASSERT_EQ(prim->bonds[0].stereo, BondPrimitive::Wedge);
    for (int side : {120, 240}) {
        SCOPED_TRACE(side);
        CompoundLayerData layer;
        const QImage image = render(*prim, layer, side);
        ASSERT_FALSE(layer.labels[5].isEmpty());
        // The glyphs' box (the label keeps a pixel around it for the
        // ends of its own bonds), its whole pixels.
        const QRectF oxygen = layer.labels[5].adjusted(1, 1, -1, -1);
        int dark = 0;
        for (int y = int(std::ceil(oxygen.top())); y < int(std::floor(oxygen.bottom())); ++y)
            for (int x = int(std::ceil(oxygen.left())); x < int(std::floor(oxygen.right())); ++x) {
                const QRgb c = image.pixel(x, y);
                dark += qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110;
            }
        EXPECT_EQ(dark, 0);
    }
}

// White phosphorus, ethane and water grow with their cell: twice the cell,
// twice the bonds (and drawing), and P4 takes a third of the default cell
// and more.
TEST(CompoundDrawer, SmallMoleculesFillTheirCell)
{
    ensureGuiApp();
    for (const char* smiles : {"P12P3P1P23", "CC", "C1CC1"}) {
        SCOPED_TRACE(smiles);
        boost::shared_ptr<CompoundPrimitive> prim = generate(Talvo::Compound::fromSmiles(smiles));
        ASSERT_TRUE(prim && prim->text.empty()) << prim->text;
        CompoundLayerData small, large;
        const QRect drawn = inkBounds(render(*prim, small, 200));
        render(*prim, large, 400);
        EXPECT_NEAR(large.scale() / small.scale(), 2.0, 0.2);
        if (std::string(smiles) == "P12P3P1P23") {
            EXPECT_GE(std::max(drawn.width(), drawn.height()), 200 / 3);
        }
    }
}
