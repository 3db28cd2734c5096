/*
 * Reshapes, flattens and compares the bit matrix.
 */
#include "model/HitMatrix.h"

#include <algorithm>

void HitMatrix::resize(unsigned rows, unsigned columns)
{
    // Same dimensions: the words are kept as they are, with no new allocation.
    if (rows == mRows && columns == mColumns)
        return;
    HitMatrix next;
    next.mRows = rows;
    next.mColumns = columns;
    next.mStride = wordsPerRow(columns);
    next.mWords.assign(std::size_t(rows) * next.mStride, 0);
    const unsigned keepRows = std::min(rows, mRows);
    const unsigned keepColumns = std::min(columns, mColumns);
    // Bits are copied one by one into a zeroed matrix, so the bits past the last column of each
    // row stay 0.
    for (unsigned r = 0; r < keepRows; ++r)
        for (unsigned c = 0; c < keepColumns; ++c)
            if (at(r, c))
                next.set(r, c, 1);
    *this = std::move(next);
}

std::vector<int> HitMatrix::entries() const
{
    std::vector<int> out;
    out.reserve(std::size_t(mRows) * mColumns);
    for (unsigned r = 0; r < mRows; ++r)
        for (unsigned c = 0; c < mColumns; ++c)
            out.push_back(at(r, c));
    return out;
}

bool HitMatrix::operator==(const HitMatrix& other) const
{
    // Whole words are compared, padding bits included. This relies on those bits staying 0, which
    // resize and set keep.
    return mRows == other.mRows && mColumns == other.mColumns && mWords == other.mWords;
}
