#include "TestApp.h"

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/DrawingCoords.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Compound.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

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

// A record drawn through the default tree, and what the drawing reads as.
struct Drawn
{
    boost::shared_ptr<CompoundPrimitive> prim;
    std::vector<std::string> lines;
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
