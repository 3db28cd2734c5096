#pragma once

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

    // Only run-time dimensions change; the entries are reset to T().
    void resize(unsigned r, unsigned c)
    {
        if (!R)
            rows = r;
        if (!C)
            columns = c;
        data.assign(std::size_t(rows) * columns, T());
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
