#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Math {

// Allocation policy tag: storage comes from the standard allocator.
struct DummyMatrixAllocator
{ };

// A dense row-major matrix of T: entry (r, c) lies at r * columns + c.
// R and C > 0 fix the dimensions; 0 means they are chosen at run time.
template<class T, unsigned R = 0u, unsigned C = 0u, class A = DummyMatrixAllocator>
class Matrix
{
public:
    Matrix() : data(R * C, T()), rows(R), columns(C) { }
    Matrix(unsigned r, unsigned c)
        : data(std::size_t(R ? R : r) * (C ? C : c), T()), rows(R ? R : r), columns(C ? C : c)
    { }

    // Only run-time dimensions change. Entries inside both the old and the
    // new dimensions keep their values; new entries are T().
    void resize(unsigned r, unsigned c)
    {
        const unsigned newRows = R ? R : r;
        const unsigned newColumns = C ? C : c;
        if (newRows == rows && newColumns == columns)
            return;
        std::vector<T> next(std::size_t(newRows) * newColumns, T());
        const unsigned keepRows = std::min(rows, newRows);
        const unsigned keepColumns = std::min(columns, newColumns);
        for (unsigned i = 0; i < keepRows; ++i)
            for (unsigned j = 0; j < keepColumns; ++j)
                next[std::size_t(i) * newColumns + j] = data[std::size_t(i) * columns + j];
        data.swap(next);
        rows = newRows;
        columns = newColumns;
    }

    T& operator()(unsigned r, unsigned c) { return data[std::size_t(r) * columns + c]; }
    T const& operator()(unsigned r, unsigned c) const { return data[std::size_t(r) * columns + c]; }
    // Checked read: T() outside the matrix.
    T at(unsigned r, unsigned c) const { return r < rows && c < columns ? (*this)(r, c) : T(); }

    unsigned nRows() const { return rows; }
    unsigned nColumns() const { return columns; }
    bool operator==(const Matrix& o) const
    {
        return rows == o.rows && columns == o.columns && data == o.data;
    }

    std::vector<T> data;
    unsigned rows;
    unsigned columns;
};

} // namespace Math
