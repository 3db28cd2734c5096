// How the match page's grids look: subgraph colours that can be told
// apart, copy icons that hide no name, and a word where a filter leaves
// nothing.
#include "KIVPageFixture.h"

#include "components/KIVColorTable.h"

#include "NameInk.h"
#include "RecordingDevice.h"

#include <QtTalvo/ChemGridView.h>

#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// Published CIEDE2000 test pairs (Sharma, Wu and Dalal), beside two
// conversions from sRGB.
TEST(KIVColorTableTest, DifferenceAndLabFollowTheirReferences)
{
    struct Pair
    {
        KIVColorTable::Lab first, second;
        double expected;
    } const pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Pair& p : pairs) {
        EXPECT_NEAR(KIVColorTable::difference(p.first, p.second), p.expected, 1e-4);
        EXPECT_NEAR(KIVColorTable::difference(p.second, p.first), p.expected, 1e-4);
    }
    const KIVColorTable::Lab white = KIVColorTable::toLab(Qt::white);
    EXPECT_NEAR(white.l, 100.0, 1e-3);
    EXPECT_NEAR(white.a, 0.0, 1e-2);
    EXPECT_NEAR(white.b, 0.0, 1e-2);
    const KIVColorTable::Lab red = KIVColorTable::toLab(QColor(255, 0, 0));
    EXPECT_NEAR(red.l, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
}

// Any two of the first 20 subgraph colours differ clearly as painted: their
// subgraph cells' tints on white and their discs over a structure cell's
// background (a CIEDE2000 difference of 7.5 and more; two colours a
// chemist mistakes for one lie below 5), and the tints of the first 10 by
// 9 and more. The colours keep the hue, saturation and value ranges.
TEST(KIVColorTableTest, TheFirstColoursAreClearlyDistinctAsPainted)
{
    const std::vector<QColor>& colors = KIVColorTable::colors();
    ASSERT_EQ(colors.size(), std::size_t(KIVColorTable::Size));
    double painted = 1e9, tints = 1e9;
    for (std::size_t i = 0; i < 20; ++i)
        for (std::size_t j = i + 1; j < 20; ++j) {
            painted = std::min(painted, KIVColorTable::paintedDifference(colors[i], colors[j]));
            if (j < 10)
                tints = std::min(tints,
                    KIVColorTable::difference(
                        KIVColorTable::tint(colors[i]), KIVColorTable::tint(colors[j])));
        }
    std::cout << "smallest painted difference of the first 20 colours: " << painted
              << ", of the tints of the first 10: " << tints << std::endl;
    EXPECT_GE(painted, 7.5);
    EXPECT_GE(tints, 9.0);
    for (const QColor& c : colors) {
        EXPECT_EQ(c.hsvHue() % 6, 0);
        EXPECT_GE(c.hsvSaturation(), 80);
        EXPECT_LE(c.hsvSaturation(), 119);
        EXPECT_GE(c.value(), 160);
        EXPECT_LE(c.value(), 219);
        EXPECT_EQ(c.alpha(), 255);
    }
    // What is painted: the cell tint, half way to white, and the disc at alpha
    // 128 over the structure background.
    EXPECT_EQ(KIVColorTable::tint(QColor(100, 0, 255)), QColor(177, 127, 255));
    EXPECT_EQ(KIVColorTable::disc(QColor(3, 7, 10)), QColor(123, 127, 130));
}

} // namespace

class KIVGridLooksTest : public KIVPageTest
{
protected:
    void SetUp() override
    {
        KIVPageTest::SetUp();
        window->resize(1000, 700);
        window->show();
        window->setCurrentContent(page);
    }

    static QImage paint(ChemGridView* grid)
    {
        QImage image(grid->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        grid->render(&image);
        return image;
    }

    // Dark pixels, as text and bonds are drawn.
    static int inkIn(const QImage& image, const QRect& r)
    {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.valid(x, y) && qGray(image.pixel(x, y)) < 130)
                    ++ink;
        return ink;
    }

    std::vector<ChemGridView*> grids() const
    {
        return {page->currentSubgraphView()->gridView(), page->currentCompoundView()->gridView()};
    }
};

// In both grids, at the default cell size, the copy icon of a hovered cell
// stands where the cell shows nothing: the name, the record number and the
// hit number stay whole.
TEST_F(KIVGridLooksTest, TheCopyIconHidesNoNameInEitherGrid)
{
    page->openCSRMLFile(HELP_DIR "/kiv_sample_csrml.xml");
    page->openCompFile(HELP_DIR "/kiv_sample_structures.sdf");
    for (ChemGridView* grid : grids()) {
        ASSERT_EQ(grid->layoutType(), 2);
        const QRect cell = grid->cellRect(0);
        ASSERT_FALSE(cell.isEmpty());
        const QRect icon = grid->overlayRect(0, 0);
        ASSERT_TRUE(cell.contains(icon));
        QTest::mouseMove(grid, grid->cellRect(1).center());
        const QImage plain = paint(grid);
        QTest::mouseMove(grid, cell.center());
        const QImage hovered = paint(grid);
        // The name stands at the top left.
        EXPECT_GT(inkIn(plain, QRect(cell.topLeft(), QSize(cell.width() / 2, 22))), 20);
        EXPECT_EQ(inkIn(plain, icon.adjusted(-1, -1, 1, 1)), 0);
        EXPECT_GT(inkIn(hovered, icon), 3);
    }
}

// A filter that leaves nothing says so in the empty grid, by name pattern
// on either side and by selection; the grid is drawn again when records
// come back.
TEST_F(KIVGridLooksTest, AFilterThatLeavesNothingSaysSo)
{
    page->openCSRMLFile(subgraphFile);
    page->openCompFile(structureFile);
    ChemGridView* subgraphGrid = page->currentSubgraphView()->gridView();
    ChemGridView* compoundGrid = page->currentCompoundView()->gridView();
    EXPECT_EQ(subgraphGrid->filteredEmptyNote(), QStringLiteral("No subgraphs match the filter"));
    EXPECT_EQ(compoundGrid->filteredEmptyNote(), QStringLiteral("No structures match the filter"));
    const auto noteShown = [this](ChemGridView* grid) {
        const QRect middle(0, grid->height() / 3, grid->width(), grid->height() / 3);
        return grid->sourceSize() == 0 && inkIn(paint(grid), middle) > 30;
    };
    EXPECT_FALSE(noteShown(subgraphGrid));
    EXPECT_FALSE(noteShown(compoundGrid));

    QTest::keyClicks(page->subgraphSide().patternFrame()->lineEdit(), QStringLiteral("zzz"));
    EXPECT_TRUE(noteShown(subgraphGrid));
    EXPECT_FALSE(noteShown(compoundGrid));
    page->subgraphSide().patternFrame()->lineEdit()->clear();
    page->subgraphSide().patternFrame()->lineEdit()->textEdited(QString());
    EXPECT_FALSE(noteShown(subgraphGrid));

    QTest::keyClicks(page->compoundSide().patternFrame()->lineEdit(), QStringLiteral("zzz"));
    EXPECT_TRUE(noteShown(compoundGrid));
    page->compoundSide().patternFrame()->lineEdit()->clear();
    page->compoundSide().patternFrame()->lineEdit()->textEdited(QString());
    EXPECT_FALSE(noteShown(compoundGrid));

    // No structure holds both oxygen and nitrogen.
    select(page->subgraphSide().source(), {1, 2});
    page->slot_select_ext_subgraphs();
    choose(page->compoundSide().filterFrame(), 0);
    EXPECT_TRUE(noteShown(compoundGrid));
    choose(page->compoundSide().filterFrame(), 1);
    EXPECT_FALSE(noteShown(compoundGrid));
    EXPECT_EQ(compoundGrid->sourceSize(), 3);
}

// Long names on both sides of the page, at the default cell size and at
// 120 pixels, with the structures highlighted: each name's lines stand
// above the drawing and its highlights, apart from them, and clear of the
// copy icon; the cell's tooltip gives the whole name.
TEST_F(KIVGridLooksTest, LongNamesStandApartFromTheDrawingInBothGrids)
{
    const QByteArray spaced = "N-(3-bromophenyl)-6,7-bis(2-methoxyethoxy)quinazolin-4-amine "
                              "hydrochloride monohydrate";
    const QByteArray unbroken(100, 'W');
    const QString subgraphs = write("long.csrml",
        "<csrml><annotationEntity id=\"SSM\" featureKey=\"substructureMatch\"/>"
        "<subgraph id=\"br\" nick=\"" +
            spaced +
            "\"><structure id=\"s1\">"
            "<annotation entity=\"SSM\"/><atom id=\"a1\" element=\"Br\" x=\"1\" y=\"1\"/>"
            "</structure></subgraph><subgraph id=\"n\" nick=\"" +
            unbroken +
            "\">"
            "<structure id=\"s2\"><annotation entity=\"SSM\"/>"
            "<atom id=\"a1\" element=\"N\" x=\"1\" y=\"1\"/></structure></subgraph></csrml>");
    const QByteArray smiles = "COCCOc1cc2ncnc(Nc3cccc(Br)c3)c2cc1OCCOC ";
    const QString structures = write("long.smi", smiles + spaced + "\n" + smiles + unbroken + "\n");
    page->openCSRMLFile(subgraphs);
    page->openCompFile(structures);
    select(page->subgraphSide().source(), {0, 1});
    page->slot_select_ext_subgraphs();
    const QString names[] = {QString::fromLatin1(spaced), QString::fromLatin1(unbroken)};
    for (const QSize size : {QSize(), QSize(120, 120)})
        for (ChemGridView* grid : grids()) {
            if (size.isValid())
                grid->setLayoutSize(size);
            RecordingDevice device(grid->size());
            grid->render(&device);
            for (int position = 0; position < 2; ++position) {
                const QRect cell = grid->cellRect(position);
                SCOPED_TRACE(
                    std::to_string(cell.width()) + " px, record " + std::to_string(position + 1));
                QRectF name, drawing;
                for (const RecordingDevice::Text& t : device.texts) {
                    if (!cell.contains(t.box.center().toPoint()))
                        continue;
                    if (t.text.size() >= 5)
                        name |= t.box;
                    else if (t.text.trimmed().toInt() == 0) // no record or hit number
                        drawing |= t.box;
                }
                for (const QLineF& l : device.lines)
                    if (cell.contains(l.p1().toPoint()) && cell.contains(l.p2().toPoint()))
                        drawing |= QRectF(l.p1(), l.p2()).normalized();
                for (const QRectF& e : device.ellipses)
                    if (cell.contains(e.center().toPoint()))
                        drawing |= e;
                ASSERT_FALSE(name.isEmpty());
                ASSERT_FALSE(drawing.isEmpty());
                EXPECT_LT(name.bottom(), drawing.top());
                EXPECT_FALSE(name.intersects(grid->overlayRect(position, 0)));
                EXPECT_EQ(grid->nameAt(position), names[position]);
            }
        }
}

// Every character of a name shows as painted in both grids, with and
// without a name pattern, in the application's font at the size an X
// display gives it (13 pixels, a negative leading: lines closer than the
// font's ascent and descent) and at a larger one: an underscore, a
// descender, an accent and a combining mark leave ink past what their twin
// without them leaves (NameInk.h).
TEST_F(KIVGridLooksTest, EveryCharacterOfANameIsPaintedInBothGrids)
{
    QByteArray subgraphs = "<csrml><annotationEntity id=\"SSM\" featureKey=\"substructureMatch\"/>";
    QByteArray structures;
    int id = 0;
    for (const NameInk::Twin& t : NameInk::twins())
        for (const QString& name : {t.name, t.twin}) {
            subgraphs += "<subgraph id=\"s" + QByteArray::number(++id) + "\" nick=\"" +
                name.toUtf8() +
                "\"><structure id=\"t\"><annotation entity=\"SSM\"/>"
                "<atom id=\"a1\" element=\"N\" x=\"1\" y=\"1\"/></structure></subgraph>";
            structures += "N " + name.toUtf8() + "\n";
        }
    page->openCSRMLFile(write("marks.csrml", subgraphs + "</csrml>"));
    page->openCompFile(write("marks.smi", structures));
    const QFont font = QApplication::font();
    for (const int pixels : {13, 17})
        for (const QString& pattern : {QString(), QStringLiteral("*")}) {
            QFont sized = font;
            sized.setPixelSize(pixels);
            QApplication::setFont(sized);
            for (const MatchSide* side : {&page->subgraphSide(), &page->compoundSide()}) {
                side->patternFrame()->lineEdit()->setText(pattern);
                side->patternFrame()->lineEdit()->textEdited(pattern);
            }
            for (ChemGridView* grid : grids())
                for (std::size_t i = 0; i < NameInk::twins().size(); ++i) {
                    const NameInk::Twin& t = NameInk::twins()[i];
                    SCOPED_TRACE(t.name.toStdString() + " at " + std::to_string(pixels) + " px" +
                        (pattern.isEmpty() ? "" : " under a pattern"));
                    // The twins share a row of cells.
                    grid->setCurrentIndex(int(2 * i));
                    const QImage image = paint(grid);
                    // The name stands in the top quarter of its cell, left
                    // of the record number, inside the cell's frame.
                    auto rows = [&](int position) {
                        const QRect c = grid->cellRect(position).adjusted(2, 2, -2, -2);
                        const std::pair<int, int> r = NameInk::inkRows(
                            image, QRect(c.left(), c.top(), c.width() * 2 / 3, c.height() / 4));
                        return std::make_pair(r.first - c.top(), r.second - c.top());
                    };
                    ASSERT_EQ(grid->nameAt(int(2 * i)), t.name);
                    ASSERT_FALSE(grid->cellRect(int(2 * i + 1)).isEmpty());
                    EXPECT_TRUE(NameInk::reachesFurther(t, rows(int(2 * i)), rows(int(2 * i + 1))))
                        << rows(int(2 * i)).first << "-" << rows(int(2 * i)).second << " against "
                        << rows(int(2 * i + 1)).first << "-" << rows(int(2 * i + 1)).second;
                }
        }
    QApplication::setFont(font);
}
