/*
 * Keeps the grid's layout as plain numbers. A setter picks the layout type and clamps its value.
 * layOut turns that value, the viewport and the record count into columns, a cell size and the
 * count of fully shown rows. The scrolling, moving and hit-testing methods work from those results
 * and mTopRow. layOut must run again after any of its inputs changes, since nothing else updates
 * the columns or the cell.
 */
#include "GridGeometry.h"

#include <algorithm>
#include <cmath>

void GridGeometry::setFixedSize(const QSize& size)
{
    mType = GridLayoutType::FixedSize;
    mFixedSize = size.expandedTo(QSize(MinCellSide, MinCellSide));
}

void GridGeometry::setDensity(int density)
{
    mType = GridLayoutType::Density;
    mDensity = std::max(int(MinDensity), std::min(int(MaxDensity), density));
}

void GridGeometry::setArea(int area)
{
    mType = GridLayoutType::Area;
    mArea = std::max(int(MinArea), std::min(int(MaxArea), area));
}

void GridGeometry::layOut(const QSize& viewport, int records)
{
    mRecords = records;
    // A viewport of zero size is treated as 1 pixel, so the divisions below stay defined.
    const int width = std::max(1, viewport.width()), height = std::max(1, viewport.height());
    switch (mType) {
    case GridLayoutType::Density: {
        // As near square cells as the viewport's shape allows.
        int columns = std::max(1, int(std::lround(std::sqrt(double(mDensity) * width / height))));
        columns = std::min(columns, mDensity);
        const int rows = std::max(1, mDensity / columns);
        mColumns = columns;
        mCell = QSize(std::max(1, width / columns), std::max(1, height / rows));
        break;
    }
    case GridLayoutType::Area: {
        // Square cells, widened to share the width out.
        const int side = int(std::lround(std::sqrt(mArea * 100.0)));
        mColumns = std::max(1, width / side);
        mCell = QSize(std::max(side, width / mColumns), side);
        break;
    }
    case GridLayoutType::FixedSize:
        // A fixed cell wider than the viewport still gets one column and overflows it.
        mColumns = std::max(1, width / mFixedSize.width());
        mCell = mFixedSize;
        break;
    }
    // Only rows wholly inside the viewport count, so pageStep and maxTopRow leave out a partly
    // shown last row.
    mFullRows = std::max(1, height / mCell.height());
}

int GridGeometry::lastPosition() const
{
    return std::max(0, mRecords - 1);
}

int GridGeometry::endVisible(const QSize& viewport) const
{
    // Rounds up so that a partly shown row counts: a height of 450 with 200-pixel cells shows 3
    // rows.
    const int rowsShown = (viewport.height() + mCell.height() - 1) / mCell.height();
    return std::min(mRecords, firstVisible() + rowsShown * mColumns);
}

int GridGeometry::maxTopRow() const
{
    // With 10 records in 3 columns there are 4 rows; 2 full rows then allow a top row of at most
    // 2.
    const int totalRows = (mRecords + mColumns - 1) / mColumns;
    return std::max(0, totalRows - mFullRows);
}

int GridGeometry::clampedTopRow(int row) const
{
    return std::max(0, std::min(row, maxTopRow()));
}

void GridGeometry::jumpToShow(int position)
{
    const int row = position / mColumns;
    // Jumps only when the row is outside the full rows, and then puts it at the top; scrollToShow
    // moves as little as it can instead.
    if (row < mTopRow || row >= mTopRow + mFullRows)
        mTopRow = row;
    mTopRow = clampedTopRow(mTopRow);
}

void GridGeometry::scrollToTop(int position)
{
    mTopRow = clampedTopRow(position / mColumns);
}

void GridGeometry::scrollToShow(int position)
{
    const int row = position / mColumns;
    if (row < mTopRow)
        mTopRow = row;
    // A row below the full rows becomes the last full row.
    if (row >= mTopRow + mFullRows)
        mTopRow = row - mFullRows + 1;
    mTopRow = clampedTopRow(mTopRow);
}

bool GridGeometry::scrollBy(int rows)
{
    const int row = clampedTopRow(mTopRow + rows);
    if (row == mTopRow)
        return false;
    mTopRow = row;
    return true;
}

int GridGeometry::moveFrom(int position, Move move) const
{
    int target = position;
    switch (move) {
    case Move::Left:
        target -= 1;
        break;
    case Move::Right:
        target += 1;
        break;
    case Move::Up:
        target -= mColumns;
        break;
    case Move::Down:
        target += mColumns;
        break;
    case Move::PageUp:
        target -= pageStep();
        break;
    case Move::PageDown:
        target += pageStep();
        break;
    case Move::Home:
        target = 0;
        break;
    case Move::End:
        target = lastPosition();
        break;
    }
    // The clamp keeps every move within the records; with no records, every move gives 0.
    return std::max(0, std::min(target, lastPosition()));
}

QRect GridGeometry::cellRect(int position, const QSize& viewport) const
{
    if (position < 0 || position >= mRecords)
        return QRect();
    // The row is counted from the top row and is negative for rows scrolled past; such cells miss
    // the viewport and come back empty.
    const int row = position / mColumns - mTopRow;
    const int column = position % mColumns;
    const QRect cell(column * mCell.width(), row * mCell.height(), mCell.width(), mCell.height());
    return cell.intersects(QRect(QPoint(0, 0), viewport)) ? cell : QRect();
}

int GridGeometry::positionAt(const QPoint& point) const
{
    if (point.x() < 0 || point.y() < 0)
        return -1;
    const int column = point.x() / mCell.width();
    // Points in the leftover strip to the right of the last column hit no cell.
    if (column >= mColumns)
        return -1;
    const int position = (mTopRow + point.y() / mCell.height()) * mColumns + column;
    return position < mRecords ? position : -1;
}
