/*
 * Tests GridGeometry on its own. Each test traces a table of cases: how each layout type gives
 * columns and cells, how positions map to cell rectangles and points map to positions, how
 * scrolling by rows stays in range, and how key moves stay within the records.
 */
#include "GridGeometry.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every case uses this screen unless it gives its own viewport.
const QSize Screen(800, 600);

// Twenty records in cells of 200 pixels: four columns, three full rows, the
// top row at most 2.
GridGeometry twentyRecords()
{
    GridGeometry geometry;
    geometry.setFixedSize(QSize(200, 200));
    geometry.layOut(Screen, 20);
    return geometry;
}

} // namespace

TEST(GridGeometry, EachLayoutTypeGivesItsColumnsAndCells)
{
    // Worked example: a fixed 10 by 10 cell is raised to 40 by 40, giving 800/40 = 20 columns and
    // 600/40 = 15 full rows. An area of 100 in an 850-wide viewport gives 8 columns of 106 pixels
    // (850/8 rounded down) and 600/100 = 6 rows.
    struct Case
    {
        const char* what;
        std::function<void(GridGeometry&)> choose;
        QSize viewport;
        GridLayoutType type;
        int columns;
        QSize cell;
        int fullRows;
    } const cases[] = {
        {"fixed", [](GridGeometry& g) { g.setFixedSize(QSize(200, 150)); }, Screen,
            GridLayoutType::FixedSize, 4, QSize(200, 150), 4},
        {"fixed below the smallest cell", [](GridGeometry& g) { g.setFixedSize(QSize(10, 10)); },
            Screen, GridLayoutType::FixedSize, 20, QSize(40, 40), 15},
        {"fixed beyond the viewport", [](GridGeometry& g) { g.setFixedSize(QSize(300, 300)); },
            QSize(200, 200), GridLayoutType::FixedSize, 1, QSize(300, 300), 1},
        {"fixed in no viewport", [](GridGeometry& g) { g.setFixedSize(QSize(200, 200)); },
            QSize(0, 0), GridLayoutType::FixedSize, 1, QSize(200, 200), 1},
        {"density", [](GridGeometry& g) { g.setDensity(12); }, Screen, GridLayoutType::Density, 4,
            QSize(200, 200), 3},
        {"density below its range", [](GridGeometry& g) { g.setDensity(0); }, Screen,
            GridLayoutType::Density, 1, QSize(800, 600), 1},
        {"density beyond its range", [](GridGeometry& g) { g.setDensity(5000); }, Screen,
            GridLayoutType::Density, 16, QSize(50, 50), 12},
        {"area", [](GridGeometry& g) { g.setArea(400); }, Screen, GridLayoutType::Area, 4,
            QSize(200, 200), 3},
        {"area widened to the width", [](GridGeometry& g) { g.setArea(100); }, QSize(850, 600),
            GridLayoutType::Area, 8, QSize(106, 100), 6},
        {"area beyond its range", [](GridGeometry& g) { g.setArea(5000); }, Screen,
            GridLayoutType::Area, 2, QSize(400, 316), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridGeometry geometry;
        c.choose(geometry);
        geometry.layOut(c.viewport, 20);
        EXPECT_EQ(geometry.layoutType(), c.type);
        EXPECT_EQ(geometry.columns(), c.columns);
        EXPECT_EQ(geometry.cell(), c.cell);
        EXPECT_EQ(geometry.fullRows(), c.fullRows);
        // The steps follow from the layout: a line is one row of columns, and a page is the full
        // rows shown, e.g. 4 × 3 = 12 for density 12.
        EXPECT_EQ(geometry.lineStep(), c.columns);
        EXPECT_EQ(geometry.pageStep(), c.columns * c.fullRows);
    }
    // The numbers callers know the types by.
    EXPECT_EQ(int(GridLayoutType::FixedSize), 0);
    EXPECT_EQ(int(GridLayoutType::Density), 1);
    EXPECT_EQ(int(GridLayoutType::Area), 2);
}

TEST(GridGeometry, CellsAndPointsMeetAtTheRowsScrolledPast)
{
    struct Case
    {
        int top; // a position whose row is scrolled to the top
        int position;
        QRect cell;
        QPoint point;
        int under;
    } const cases[] = {
        {0, 0, QRect(0, 0, 200, 200), QPoint(10, 10), 0},
        {0, 5, QRect(200, 200, 200, 200), QPoint(799, 599), 11},
        {0, 13, QRect(), QPoint(800, 10), -1}, // below the viewport; right of the columns
        {0, 20, QRect(), QPoint(-1, 5), -1}, // no such record
        {0, -1, QRect(), QPoint(10, -1), -1},
        {13, 13, QRect(200, 200, 200, 200), QPoint(10, 10), 8}, // the top row is at most 2
        {13, 3, QRect(), QPoint(10, 500), 16},
        {13, 19, QRect(600, 400, 200, 200), QPoint(250, 650), -1}, // below it: past the last record
    };
    // Worked example for a top of 13: its row 3 is held at row 2. So position 13 sits one row down
    // at (200, 200), point (10, 500) is two rows down in column 0 (8 + 8 = 16), and position 3,
    // above the top row, has no cell.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + " on top, position " + std::to_string(c.position));
        GridGeometry geometry = twentyRecords();
        geometry.scrollToTop(c.top);
        EXPECT_EQ(geometry.cellRect(c.position, Screen), c.cell);
        EXPECT_EQ(geometry.positionAt(c.point), c.under);
    }
}

TEST(GridGeometry, ScrollingShowsWhatItMustAndStaysInRange)
{
    enum Operation { Jump, Least, Top, By };
    struct Case
    {
        int top; // a position whose row is scrolled to the top first
        Operation operation;
        int value;
        int topRow;
        bool moved; // for By
    } const cases[] = {
        {0, Jump, 11, 0, false}, // shown: stays
        {0, Jump, 12, 2, false}, // to its row, held in range
        {8, Jump, 3, 0, false}, // above
        {0, Least, 12, 1, false}, // one row down
        {8, Least, 3, 0, false},
        {0, Least, 19, 2, false},
        {0, Top, 5, 1, false},
        {0, By, -1, 0, false},
        {0, By, 1, 1, true},
        {0, By, 10, 2, true},
        {8, By, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.operation) + " " + std::to_string(c.value));
        GridGeometry geometry = twentyRecords();
        geometry.scrollToTop(c.top);
        // From row 0, Jump 12 and Least 12 differ: jumping puts row 3 at the top, held to row 2,
        // while scrolling to show moves the least, one row. By reports whether the top row
        // changed, so By 1 at row 2 gives false.
        switch (c.operation) {
        case Jump:
            geometry.jumpToShow(c.value);
            break;
        case Least:
            geometry.scrollToShow(c.value);
            break;
        case Top:
            geometry.scrollToTop(c.value);
            break;
        case By:
            EXPECT_EQ(geometry.scrollBy(c.value), c.moved);
            break;
        }
        // Each case also checks that firstVisible is the first position of the top row, four per
        // row.
        EXPECT_EQ(geometry.topRow(), c.topRow);
        EXPECT_EQ(geometry.firstVisible(), 4 * c.topRow);
    }
    // A part-shown row at the bottom is drawn too.
    GridGeometry geometry = twentyRecords();
    // At 650 pixels the extra 50 show part of row 3, so the end grows from 12 to 16; from row 2,
    // rows 2 to 4 reach the record count, 20.
    EXPECT_EQ(geometry.endVisible(Screen), 12);
    EXPECT_EQ(geometry.endVisible(QSize(800, 650)), 16);
    geometry.scrollToTop(19);
    EXPECT_EQ(geometry.endVisible(QSize(800, 650)), 20);
}

TEST(GridGeometry, KeysMoveWithinTheRecords)
{
    using Move = GridGeometry::Move;
    struct Case
    {
        int records, from;
        Move move;
        int to;
    } const cases[] = {
        {20, 0, Move::Left, 0},
        {20, 6, Move::Left, 5},
        {20, 19, Move::Right, 19},
        {20, 2, Move::Up, 0},
        {20, 5, Move::Down, 9},
        {20, 17, Move::Down, 19},
        {20, 5, Move::PageDown, 17},
        {20, 10, Move::PageDown, 19},
        {20, 13, Move::PageUp, 1},
        {20, 13, Move::Home, 0},
        {20, 3, Move::End, 19},
        {0, 0, Move::End, 0},
        {0, 0, Move::Right, 0},
    };
    for (const Case& c : cases) {
        GridGeometry geometry;
        geometry.setFixedSize(QSize(200, 200));
        // Moves are clamped to the records: Down from 17 would reach 21 and stops at 19, PageDown
        // adds the page of 12 (5 to 17), PageUp subtracts it (13 to 1), and with no records End
        // and Right stay at 0.
        geometry.layOut(Screen, c.records);
        EXPECT_EQ(geometry.moveFrom(c.from, c.move), c.to) << c.records << " " << c.from;
    }
}
