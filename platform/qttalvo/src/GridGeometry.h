#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// How the grid sizes its cells; the numbers are those callers and stored
// settings use for the layout type.
enum class GridLayoutType {
    FixedSize = 0, // cells of a given size
    Density = 1, // a number of cells per screen
    Area = 2, // cells of a given area, in hundreds of square pixels
};

// Where the grid's cells stand: the columns and cell size of a layout over a
// viewport, the rows scrolled past, the cell of a position and the position
// under a point. A plain value without a widget: the view lays it out again
// when its size, its layout or the number of records changes.
class GridGeometry
{
public:
    static const int MinDensity = 1, MaxDensity = 200;
    static const int MinArea = 100, MaxArea = 1000;
    static const int MinCellSide = 40;

    // Where a key takes the current record.
    enum class Move {
        Left,
        Right,
        Up,
        Down,
        PageUp,
        PageDown,
        Home,
        End,
    };

    GridLayoutType layoutType() const { return mType; }
    QSize fixedSize() const { return mFixedSize; }
    int density() const { return mDensity; }
    int area() const { return mArea; }
    // Each chooses its layout type; the values are brought into their ranges
    // (a cell at least MinCellSide square).
    void setFixedSize(const QSize& size);
    void setDensity(int density);
    void setArea(int area);

    // Computes columns, cell size and full rows for a viewport and a number
    // of records; the rows scrolled past stay as they are.
    void layOut(const QSize& viewport, int records);

    int records() const { return mRecords; }
    int columns() const { return mColumns; }
    int fullRows() const { return mFullRows; }
    QSize cell() const { return mCell; }
    int lineStep() const { return mColumns; }
    int pageStep() const { return mColumns * mFullRows; }
    int lastPosition() const;

    int topRow() const { return mTopRow; }
    int firstVisible() const { return mTopRow * mColumns; }
    // One past the last position a viewport of that size shows.
    int endVisible(const QSize& viewport) const;
    int maxTopRow() const;
    void resetScroll() { mTopRow = 0; }
    // Scroll so that the position is shown: to its row when it is outside
    // the full rows shown; to put its row on top; as little as needed.
    void jumpToShow(int position);
    void scrollToTop(int position);
    void scrollToShow(int position);
    // Scrolls by rows (down when positive) within range; false when the
    // grid is already at that end.
    bool scrollBy(int rows);

    // The position a move leads to from position, within the records.
    int moveFrom(int position, Move move) const;

    // The cell of a position, empty when it is no record or not in the
    // viewport.
    QRect cellRect(int position, const QSize& viewport) const;
    // The position under a point, or -1.
    int positionAt(const QPoint& point) const;

private:
    int clampedTopRow(int row) const;

    GridLayoutType mType = GridLayoutType::Area;
    QSize mFixedSize{200, 200};
    int mDensity = 12;
    int mArea = 400;

    int mRecords = 0;
    int mColumns = 1;
    int mFullRows = 1;
    QSize mCell{200, 200};
    int mTopRow = 0;
};
