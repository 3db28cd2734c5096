// Record names beside the drawing: a long name takes a few lines, then is
// elided, and the structure is fitted clear of it; crowded atoms of a
// layout do not shrink every label of the cell.
#include "RecordingDevice.h"
#include "TestApp.h"

#include <Graphics/CellLabel.h>
#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Compound.h>

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>

using namespace Graphics;

namespace {

boost::shared_ptr<CompoundPrimitive> fromSmiles(const std::string& smiles)
{
    boost::shared_ptr<void> c(Talvo::Compound::fromSmiles(smiles).release(),
        [](void* p) { delete static_cast<Talvo::Compound*>(p); });
    TalvoCompoundGenerator generator;
    return boost::dynamic_pointer_cast<CompoundPrimitive>(generator.generate(c));
}

const char* const Gefitinib = "COCCOc1cc2ncnc(Nc3cccc(Br)c3)c2cc1OCCOC";
const std::string SpacedName =
    "N-(3-bromophenyl)-6,7-bis(2-methoxyethoxy)quinazolin-4-amine hydrochloride monohydrate";
const std::string UnbrokenName(100, 'W');

// What a cell's drawing put on the device: the name's runs (the texts of
// five letters and more; atom labels are shorter) and everything else.
struct Drawn
{
    QRectF name, drawing;
    std::set<double> nameLines;
};

Drawn record(const RecordingDevice& device)
{
    Drawn d;
    for (const RecordingDevice::Text& t : device.texts) {
        if (t.text.size() >= 5) {
            d.name |= t.box;
            d.nameLines.insert(t.box.top());
        } else {
            d.drawing |= t.box;
        }
    }
    for (const QLineF& l : device.lines)
        d.drawing |= QRectF(l.p1(), l.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
    return d;
}

} // namespace

TEST(CellLabel, WrapsBetweenWordsThenInsideAWordAndElidesTheRest)
{
    ensureGuiApp();
    QFont font;
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    struct Case
    {
        QString text;
        double width;
        int maxLines, lines;
        bool elided;
    } const cases[] = {
        {"", 100, 3, 0, false},
        {"aspirin", 200, 3, 1, false},
        {QString::fromStdString(SpacedName), 140, 3, 3, true},
        {QString::fromStdString(SpacedName), 140, 12, -1, false},
        {QString::fromStdString(UnbrokenName), 160, 2, 2, true},
        {"one two", 200, 0, 1, false},
        // A name of 60,000 characters: only its first lines are laid out.
        {QString(60000, 'x'), 160, 3, 3, true},
        {QString("ab ").repeated(20000), 160, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QStringList lines = CellLabel::wrap(c.text, font, c.width, c.maxLines);
        if (c.lines >= 0)
            EXPECT_EQ(lines.size(), c.lines);
        else
            EXPECT_LE(lines.size(), c.maxLines);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), c.width + 0.5) << line.toStdString();
        EXPECT_EQ(!lines.isEmpty() && lines.last().endsWith(QChar(0x2026)), c.elided);
        if (!c.elided && !lines.isEmpty()) {
            EXPECT_EQ(lines.join("").remove(' '), QString(c.text).remove(' '));
        }
    }
    // Spaced words stay whole where they fit a line.
    for (const QString& line : CellLabel::wrap(QString::fromStdString(SpacedName), font, 300, 3))
        EXPECT_FALSE(line.startsWith("ydrochloride")) << line.toStdString();
}

// Laid out around a part that must stay visible (a name pattern's match),
// a cut name shows the lines that hold it, "…" before where text before is
// left out and after where text remains; a part that the first lines hold
// leaves wrap()'s lines as they are.
TEST(CellLabel, WrapsAroundThePartToKeep)
{
    ensureGuiApp();
    QFont font;
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    const QString spaced = QString::fromStdString(SpacedName);
    const QString unbroken = QString::fromStdString(UnbrokenName);
    const QString issue = spaced;
    struct Case
    {
        QString text, keep;
        double width;
        int maxLines;
        bool before, after; // "…" at the start of the first line, the end of the last
    } const cases[] = {
        {issue, "quinazolin", 170, 2, true, false},
        {issue, "monohydrate", 170, 2, true, false},
        {issue, "bromo", 170, 2, false, true},
        {issue, "methoxyethoxy)quinazolin-4-amine hydro", 170, 2, true, true},
        {spaced, "hydrochloride", 140, 1, true, true},
        {unbroken.left(70) + "xyz", "xyz", 160, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep.toStdString());
        const int at = c.text.indexOf(c.keep);
        ASSERT_GE(at, 0);
        const std::vector<CellLabel::Line> lines =
            CellLabel::wrapAround(c.text, font, c.width, c.maxLines, at, c.keep.size());
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(int(lines.size()), c.maxLines);
        QString shown;
        for (const CellLabel::Line& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line.shown(c.text)), c.width + 0.5)
                << line.shown(c.text).toStdString();
            shown += c.text.mid(line.start, line.length);
        }
        EXPECT_TRUE(QString(shown).remove(' ').contains(QString(c.keep).remove(' ')))
            << shown.toStdString();
        EXPECT_EQ(lines.front().elidedBefore, c.before);
        EXPECT_EQ(lines.back().elidedAfter, c.after);
        // Consecutive lines continue one another.
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_TRUE(c.text
                            .mid(lines[i - 1].start + lines[i - 1].length,
                                lines[i].start - lines[i - 1].start - lines[i - 1].length)
                            .trimmed()
                            .isEmpty());
    }
    // Nothing to keep, or a part the first lines hold: wrap()'s lines.
    for (const int keep : {-1, 0})
        EXPECT_EQ(CellLabel::wrap(issue, font, 170, 2).size(),
            int(CellLabel::wrapAround(issue, font, 170, 2, keep, 3).size()));
}

// The long names of a brominated drug, in a small and in the default cell,
// with and without the grid's copy icon: the name's lines stand below the
// drawing, clear of it and of the icon, in the cell, at most three lines.
TEST(CompoundNameDrawer, ALongNameStandsApartFromTheDrawing)
{
    ensureGuiApp();
    for (const std::string& name : {SpacedName, UnbrokenName})
        for (int side : {120, 200})
            for (bool icon : {false, true}) {
                SCOPED_TRACE(name.substr(0, 10) + " in " + std::to_string(side) +
                    (icon ? " with the icon" : ""));
                boost::shared_ptr<CompoundPrimitive> prim = fromSmiles(Gefitinib);
                prim->name = name;
                RecordingDevice device(QSize(side, side));
                CompoundLayerData layer;
                {
                    QPainter painter(&device);
                    layer.painter = &painter;
                    layer.cell = QRect(0, 0, side, side);
                    if (icon)
                        layer.overlay = QRect(side - 22, side - 22, 20, 20);
                    layer.compound = prim.get();
                    CompoundDrawer drawer;
                    drawer.draw(layer);
                }
                const Drawn d = record(device);
                ASSERT_FALSE(d.name.isEmpty());
                ASSERT_FALSE(d.drawing.isEmpty());
                EXPECT_FALSE(d.name.intersects(d.drawing))
                    << "name " << d.name.top() << " to " << d.name.bottom() << ", drawing "
                    << d.drawing.top() << " to " << d.drawing.bottom();
                EXPECT_LE(d.nameLines.size(), 3u);
                EXPECT_TRUE(QRectF(layer.cell).contains(d.name));
                if (icon) {
                    EXPECT_FALSE(d.name.intersects(layer.overlay));
                }
            }
}

// A layout that puts two atoms almost on one another (artemisinin's
// peroxide bridge) keeps the labels of the cell readable; a cell too small
// for its structure still takes smaller labels.
TEST(CompoundDrawer, CrowdedAtomsOfTheLayoutDoNotShrinkEveryLabel)
{
    ensureGuiApp();
    struct Case
    {
        const char* smiles;
        int side;
        int smallestFont, largestFont;
    } const cases[] = {
        {"CC1CCC2C(C)C(=O)OC3OC4(C)CCC1C32OO4", 200, 10, 14},
        // Its peroxide oxygens, laid out about half a bond apart, take a
        // pixel or so off the labels of a small cell, no more.
        {"CC1CCC2C(C)C(=O)OC3OC4(C)CCC1C32OO4", 120, 9, 14},
        {"OC(=O)C=C", 200, 10, 14},
        {"c1ccccc1[N+](=O)[O-]", 70, CompoundDrawer::SmallestFont, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.smiles) + " in " + std::to_string(c.side));
        boost::shared_ptr<CompoundPrimitive> prim = fromSmiles(c.smiles);
        RecordingDevice device(QSize(c.side, c.side));
        CompoundLayerData layer;
        QPainter painter(&device);
        layer.painter = &painter;
        layer.cell = QRect(0, 0, c.side, c.side);
        layer.compound = prim.get();
        CompoundDrawer drawer;
        drawer.draw(layer);
        EXPECT_GE(layer.atomFont.pixelSize(), c.smallestFont);
        EXPECT_LE(layer.atomFont.pixelSize(), c.largestFont);
    }
}
