/*
 * Unit tests for the KIV drawing components. The reflection data, the clone and the font slot are
 * checked directly. The aromatic marks, hit numbers, label highlighting and wrapping, and the
 * selection frame are checked by drawing. Most drawing tests paint into a Cell, a white image with
 * a fixed transform, and count non-white pixels in regions at known coordinates. The label tests
 * compare pixels against the palette's highlight colour to see which characters a pattern colours.
 */
#include "components/CSRMLAromaticAtomDrawer.h"
#include "components/CSRMLAromaticBondDrawer.h"
#include "components/CSRMLCompoundGenerator.h"
#include "components/CSRMLHitNumberDrawer.h"
#include "components/CSRMLLabelDrawer.h"
#include "components/CSRMLLabelHighlighter.h"
#include "components/CSRMLSubgraphSelectionDrawer.h"
#include "KivTestSupport.h"

#include <CSRML/Annotation.h>
#include <CSRML/AnnotationEntity.h>
#include <CSRML/Atom.h>
#include <CSRML/Bond.h>
#include <Graphics/AtomCompoundFont.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/DefaultHydrogenVisible.h>
#include <Talvo/Source.h>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <boost/make_shared.hpp>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace Graphics;

// Both edges of area are inclusive, because QRect's right and bottom are the last pixel. QRect(54,
// 74, 12, 12) covers x 54 to 65 and y 74 to 85.
int ink(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    return n;
}

// A white 200 x 160 cell with its compound primitive, model (0, 0) at the
// cell's centre, 40 pixels per model unit.
struct Cell
{
    Cell() : image(200, 160, QImage::Format_RGB32)
    {
        kivTestApplication();
        image.fill(Qt::white);
        painter.begin(&image);
        layer.painter = &painter;
        layer.cell = QRect(0, 0, 200, 160);
        layer.compound = &compound;
        // With 40 pixels per unit about (100, 80), model x -1 lands at pixel 60 and x 1 at pixel
        // 140.
        layer.setTransform(40.0, QPointF(100, 80));
    }
    // Painting must end before the image is read.
    QImage& done()
    {
        painter.end();
        return image;
    }
    QImage image;
    QPainter painter;
    CompoundPrimitive compound;
    CompoundLayerData layer;
};

} // namespace

TEST(KIVComponents, ReflectionTable)
{
    struct Row
    {
        SharedComponent component;
        const char* name;
        std::vector<std::string> attributes;
        bool isStatic;
    };
    // Each row gives the expected name, attribute names and static flag. Every component must also
    // have empty lists, a null list_get, a type distinct from its base type, and a clone of the
    // same type at a new address.
    const std::vector<Row> rows = {
        {boost::make_shared<CSRMLLabelDrawer>(), "CSRMLLabelDrawer", {}, true},
        {boost::make_shared<CSRMLHitNumberDrawer>(), "CSRMLHitNumberDrawer", {}, true},
        {boost::make_shared<CSRMLCompoundHitNumberDrawer>(), "CSRMLCompoundHitNumberDrawer", {},
            true},
        {boost::make_shared<CSRMLSubgraphHitNumberDrawer>(), "CSRMLSubgraphHitNumberDrawer", {},
            true},
        {boost::make_shared<CSRMLSubgraphSelectionDrawer>(), "CSRMLSubgraphSelectionDrawer", {},
            true},
        {boost::make_shared<CSRMLAromaticAtomDrawer>(), "CSRMLAromaticAtomDrawer", {"FONT"}, false},
        {boost::make_shared<CSRMLAromaticBondDrawer>(), "CSRMLAromaticBondDrawer", {}, true},
        {boost::make_shared<CSRMLCompoundGenerator>(), "CSRMLCompoundGenerator", {}, true},
        {boost::make_shared<AtomCompoundFont>(), "AtomCompoundFont", {}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Component& c = *r.component;
        EXPECT_EQ(c.name(), r.name);
        EXPECT_EQ(c.attribute_names(), r.attributes);
        EXPECT_EQ(c.attribute_size(), r.attributes.size());
        EXPECT_EQ(c.is_static(), r.isStatic);
        EXPECT_EQ(c.list_size(), 0u);
        EXPECT_EQ(c.list_size(0), 0u);
        EXPECT_FALSE(c.list_get(0, 0));
        EXPECT_NE(c.type(), c.base_type());
        const SharedComponent clone = c.clone();
        EXPECT_EQ(clone->type(), c.type());
        EXPECT_NE(clone.get(), &c);
    }
}

TEST(KIVComponents, CloneAndFontSlotCarryNoState)
{
    auto label = boost::make_shared<CSRMLLabelDrawer>();
    label->setPattern("ane");
    EXPECT_FALSE(label->pattern().isEmpty());
    // The clone starts without the pattern set on the original.
    EXPECT_TRUE(boost::static_pointer_cast<CSRMLLabelDrawer>(label->clone())->pattern().isEmpty());

    auto atoms = boost::make_shared<CSRMLAromaticAtomDrawer>();
    auto font = boost::make_shared<AtomCompoundFont>();
    // Slot 1 does not exist, so the set leaves slot 0 empty.
    atoms->attribute_set(1, font); // no such slot
    EXPECT_FALSE(atoms->attribute_exists(0));
    atoms->attribute_set(0, font);
    EXPECT_TRUE(atoms->attribute_exists(0));
    EXPECT_EQ(atoms->attribute_get(0), font);
    EXPECT_FALSE(atoms->attribute_get(1));
    // The clone starts with its font slot empty.
    EXPECT_FALSE(atoms->clone()->attribute_exists(0));
    // Setting a non-font component leaves slot 0 empty, even though it held the font.
    atoms->attribute_set(0, boost::make_shared<DefaultHydrogenVisible>()); // no font component
    EXPECT_FALSE(atoms->attribute_exists(0));
}

TEST(KIVComponents, AromaticMarksOnlyForPlainAnnotations)
{
    CSRML::AnnotationEntity atomFeature("A", "aromaticAtom");
    CSRML::AnnotationEntity bondFeature("B", "aromaticBond");
    struct Case
    {
        std::vector<bool> negations; // one annotation each
        bool marked;
    };
    // No annotation, one negated, one plain, then negated followed by plain. A mark is expected
    // whenever any plain annotation is present.
    const std::vector<Case> cases = {
        {{}, false}, {{true}, false}, {{false}, true}, {{true, false}, true}};
    for (const Case& c : cases) {
        CSRML::Atom atom("a1", "C", 0, 0);
        CSRML::Atom other("a2", "C", 0, 0);
        CSRML::Bond bond("b1", "single", {"a1", "a2"});
        for (bool n : c.negations) {
            atom.addAnnotation(CSRML::Annotation(&atomFeature, n));
            bond.addAnnotation(CSRML::Annotation(&bondFeature, n));
        }
        Cell cell;
        cell.compound.atoms.resize(2);
        cell.compound.atoms[0].position = {-1.0, 0.0};
        cell.compound.atoms[1].position = {1.0, 0.0};
        // Only atom 0 gets a CSRML atom; atom 1 is the bare case drawn below.
        cell.compound.atoms[0].setValue<const CSRML::Atom*>("const CSRML::Atom*", &atom);
        cell.compound.bonds.resize(1);
        cell.compound.bonds[0].first = 0;
        cell.compound.bonds[0].second = 1;
        cell.compound.bonds[0].setValue<const CSRML::Bond*>("const CSRML::Bond*", &bond);
        AtomLayerData atomLayer(cell.layer);
        atomLayer.atom = &cell.compound.atoms[0];
        CSRMLAromaticAtomDrawer().draw(atomLayer);
        BondLayerData bondLayer(cell.layer);
        bondLayer.bond = &cell.compound.bonds[0];
        CSRMLAromaticBondDrawer().draw(bondLayer);
        // An atom without CSRML payload is left alone.
        AtomLayerData bare(cell.layer);
        bare.atom = &cell.compound.atoms[1];
        CSRMLAromaticAtomDrawer().draw(bare);
        const QImage& image = cell.done();
        // Atom 0 at (60, 80); the bond's middle half from 80 to 120.
        EXPECT_EQ(ink(image, QRect(54, 74, 12, 12)) > 0, c.marked) << c.negations.size();
        EXPECT_EQ(ink(image, QRect(95, 76, 10, 8)) > 0, c.marked);
        EXPECT_EQ(ink(image, QRect(134, 74, 12, 12)), 0);
    }
}

TEST(KIVComponents, HitNumbersNeedBoundCounts)
{
    QTemporaryDir dir;
    Talvo::SharedSource source(new Talvo::Source);
    source->append(writeFile(dir, "h.sdf", sdRecord("one") + sdRecord("two")).toStdString());
    // Two counts, with counts[1] set to zero. A zero count is still drawn once bound, as the case
    // (true, 1) shows, while index 5, past the counts, draws nothing.
    KIVMatches::Counts counts(2);
    counts[1] = 0;
    // The cell's bottom-left corner: x 0 to 59, y 100 to 159.
    const QRect corner(0, 100, 60, 60);
    struct Case
    {
        bool bound;
        unsigned index;
        bool drawn;
    };
    for (const Case& c : std::vector<Case>{{false, 1, false}, {true, 1, true}, {true, 5, false}}) {
        Cell cell;
        CSRMLHitNumberDrawer drawer;
        if (c.bound)
            drawer.setContext(source, &counts);
        cell.compound.index = c.index;
        drawer.draw(cell.layer);
        EXPECT_EQ(ink(cell.done(), corner) > 0, c.drawn) << c.bound << " " << c.index;
    }
    CSRMLHitNumberDrawer drawer;
    drawer.setContext(source, &counts);
    // Binding a null source and null counts leaves no counts held.
    drawer.setContext(Talvo::SharedSource(), nullptr);
    EXPECT_FALSE(drawer.counts());
}

TEST(KIVComponents, LabelHighlightRanges)
{
    kivTestApplication();
    struct Case
    {
        QString pattern;
        QString text;
        std::vector<std::pair<int, int>> ranges;
    };
    // Wildcard patterns match case-insensitively. "ane" is found at 4 in "Propane" and at 12 in
    // "PENTANE", which starts at 8. "p?ane" fits only "prane", and "*" over an empty text gives no
    // range.
    const std::vector<Case> cases = {
        {"ane", "Propane PENTANE", {{4, 3}, {12, 3}}},
        {"p?ane", "prane propane", {{0, 5}}},
        {"*", "Benzene", {{0, 7}}},
        {"*", "", {}},
        {"x", "Benzene", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString() + " in " + c.text.toStdString());
        QRegExp pattern(c.pattern, Qt::CaseInsensitive, QRegExp::Wildcard);
        QTextDocument document(c.text);
        CSRMLLabelHighlighter highlighter(pattern, &document);
        highlighter.rehighlight(); // must not stall
        std::vector<std::pair<int, int>> got;
        for (const QTextLayout::FormatRange& r : document.firstBlock().layout()->formats())
            got.emplace_back(r.start, r.length);
        EXPECT_EQ(got, c.ranges);
    }

    // Drawn with and without a pattern, a label leaves ink at the cell's top;
    // with one, the matching part is written in the highlight colour.
    const QColor mark =
        QApplication::palette().brush(QPalette::Active, QPalette::Highlight).color();
    // No pattern must colour nothing; "*" and "pan" must colour some pixels.
    for (const QString& p : {QString(), QStringLiteral("*"), QStringLiteral("pan")}) {
        Cell cell;
        cell.compound.name = "Propane";
        CSRMLLabelDrawer drawer;
        drawer.setPattern(p);
        drawer.draw(cell.layer);
        const QImage& image = cell.done();
        EXPECT_GT(ink(image, QRect(0, 0, 200, 30)), 0) << p.toStdString();
        int marked = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 200; ++x)
                marked += image.pixelColor(x, y) == mark;
        EXPECT_EQ(!p.isEmpty(), marked > 0) << p.toStdString();
    }
}

// A name too long for one line wraps between its words: the first line
// ends after the first word, never inside the second.
TEST(KIVComponents, LongLabelsWrapBetweenWords)
{
    for (const QString& p : {QString(), QStringLiteral("benz*")}) {
        Cell cell;
        cell.compound.name = "Benzene Carboxylicanhydridesulfonamide";
        const QFontMetrics metrics{QFont()};
        // The label's width is the cell minus 12 and minus the width of the record number "1". The
        // name is asserted to be wider than that.
        const int available = 200 - 12 - metrics.horizontalAdvance(QStringLiteral("1"));
        ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(cell.compound.name)), available);
        CSRMLLabelDrawer drawer;
        drawer.setPattern(p);
        drawer.draw(cell.layer);
        const QImage& image = cell.done();
        int right = -1;
        // On the first text line, from y 4, the rightmost dark pixel must fall inside "Benzene"
        // plus 2 pixels past x 4.
        for (int y = 4; y < 4 + metrics.height(); ++y)
            for (int x = 0; x < 200 - 12; ++x)
                if (qGray(image.pixel(x, y)) < 160)
                    right = std::max(right, x);
        EXPECT_GT(right, 4) << p.toStdString();
        EXPECT_LT(right, 4 + metrics.horizontalAdvance(QStringLiteral("Benzene")) + 2)
            << p.toStdString();
        // The rest of the name is written below.
        EXPECT_GT(ink(image, QRect(0, 4 + metrics.height(), 200, metrics.height())), 0);
    }
}

// In the grid's default cell a long name is cut; the lines shown are those
// that hold the first match of the name pattern, coloured (its outer stars
// colour nothing more), and a match across a line break is coloured on
// both lines.
TEST(KIVComponents, CutNamesShowTheirFirstMatch)
{
    kivTestApplication();
    const QColor mark =
        QApplication::palette().brush(QPalette::Active, QPalette::Highlight).color();
    const QFont font;
    const QFontMetricsF metrics(font);
    const int side = 200;
    // The marked pixels per line of the label, and their columns' span.
    struct Marked
    {
        std::vector<int> perLine;
        int left = side, right = -1;
    };
    auto draw = [&](const QString& name, const QString& pattern) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CompoundPrimitive compound;
        compound.name = name.toStdString();
        CompoundLayerData layer;
        layer.painter = &painter;
        layer.cell = QRect(0, 0, side, side);
        layer.compound = &compound;
        CSRMLLabelDrawer drawer;
        drawer.setPattern(pattern);
        drawer.draw(layer);
        painter.end();
        Marked m;
        m.perLine.assign(4, 0);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (image.pixelColor(x, y) == mark) {
                    const int line = int((y - 4) / metrics.lineSpacing());
                    if (line >= 0 && line < 4)
                        ++m.perLine[std::size_t(line)];
                    m.left = std::min(m.left, x);
                    m.right = std::max(m.right, x);
                }
        return m;
    };
    const QString name = QStringLiteral(
        "N-(3-bromophenyl)-6,7-bis(2-methoxyethoxy)quinazolin-4-amine hydrochloride monohydrate");
    // The label's width in the cell: the record number "1" takes its right.
    const double width = side - 12 - metrics.horizontalAdvance(QStringLiteral("1"));
    // Asserts that plain wrapping cuts the name before "quinazolin"; otherwise this would not test
    // the cut case.
    const int most = CellLabel::maxLines(QRect(0, 0, side, side), font);
    ASSERT_FALSE(CellLabel::wrap(name, font, width, most).join(' ').contains("quinazolin"))
        << "the name is no longer cut before its match";
    for (const QString& pattern : {QStringLiteral("*quinazolin*"), QStringLiteral("QUINAZOLIN")}) {
        SCOPED_TRACE(pattern.toStdString());
        const Marked m = draw(name, pattern);
        EXPECT_GT(m.right, m.left);
        // The coloured span is at most "quinazolin" plus 2 pixels, for the starred and for the
        // upper-case pattern alike.
        EXPECT_LE(m.right - m.left, metrics.horizontalAdvance(QStringLiteral("quinazolin")) + 2);
    }
    // A match on the last line is drawn whole, as much of it coloured as
    // on a label of one line.
    auto total = [](const Marked& m) {
        int n = 0;
        for (int k : m.perLine)
            n += k;
        return n;
    };
    const Marked alone = draw(QStringLiteral("quinazolin"), QStringLiteral("quinazolin"));
    const Marked last = draw(QStringLiteral("N-(3-chloro-4-fluorophenyl)-7-methoxy-6-(3-"
                                            "morpholin-4-ylpropoxy)quinazolin-4-amine"),
        QStringLiteral("quinazolin"));
    EXPECT_GT(total(alone), 0);
    // The match on the last line must colour at least 90 percent of the pixels coloured on the
    // one-line label.
    EXPECT_GE(total(last) * 10, total(alone) * 9);
    // A word longer than a line breaks inside; a pattern over the break.
    const QString word = QStringLiteral(
        "Tetrakishydroxymethylphosphoniumchloridehexafluorophosphatebenzyltriethylammonium");
    const QStringList lines = CellLabel::wrap(word, font, width, most);
    ASSERT_GE(lines.size(), 2);
    const QString across = lines[0].right(3) + lines[1].left(3);
    ASSERT_EQ(word.count(across, Qt::CaseInsensitive), 1);
    const Marked m = draw(word, across);
    EXPECT_GT(m.perLine[0], 0) << across.toStdString();
    EXPECT_GT(m.perLine[1], 0) << across.toStdString();
}

TEST(KIVComponents, SelectionFramesOnlySelectedCells)
{
    for (bool selected : {false, true}) {
        Cell cell;
        cell.compound.selected = selected;
        CSRMLSubgraphSelectionDrawer drawer;
        drawer.setColors({QColor(0, 0, 255)});
        drawer.draw(cell.layer);
        const QImage& image = cell.done();
        // The centre pixel is coloured only for a selected cell. Blue (0, 0, 255) mixed halfway
        // with white gives (127, 127, 255).
        EXPECT_EQ(image.pixel(100, 80) != qRgb(255, 255, 255), selected);
        if (selected) {
            EXPECT_EQ(QColor(image.pixel(100, 80)), QColor(127, 127, 255));
        }
    }
}
