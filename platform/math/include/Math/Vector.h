/*
 * A dense vector kept in a std::vector, whose length is fixed when N > 0 and free when N is 0.
 * With a fixed length, the constructors pad with T() or cut off to N, and resize does nothing.
 * Element-wise operations between two vectors run only over the shorter length, leaving the left
 * operand's extra entries as they were. The binary operators take a copy of the left operand and
 * apply the compound operators to it.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Math {

// Allocation policy tag: storage comes from the standard allocator.
struct DummyVectorAllocator
{ };

// A dense vector of T. N > 0 gives a vector of exactly N entries (zeros at
// start); N == 0 a vector whose length is chosen at run time.
template<class T, unsigned N = 0u, class A = DummyVectorAllocator>
class Vector
{
public:
    Vector() : mData(N, T()) { }
    explicit Vector(std::size_t size) : mData(N ? N : size, T()) { }
    // With N = 2, {1, 2, 3} keeps {1, 2}; with N = 4 it becomes {1, 2, 3, 0}.
    Vector(std::initializer_list<T> values) : mData(values)
    {
        if (N)
            mData.resize(N, T());
    }
    // With N = 1 the second argument is dropped, and with N = 3 the result is {x, y, 0}; with N =
    // 0 the length is 2.
    Vector(T x, T y) : mData(N ? N : 2u, T())
    {
        mData[0] = x;
        if (mData.size() > 1)
            mData[1] = y;
    }

    std::size_t size() const { return mData.size(); }
    bool empty() const { return mData.empty(); }
    // Only run-time vectors change their length.
    void resize(std::size_t size, T const& value = T())
    {
        // A fixed-length vector ignores the call silently rather than reporting it.
        if (!N)
            mData.resize(size, value);
    }

    T& operator[](std::size_t i) { return mData[i]; }
    T const& operator[](std::size_t i) const { return mData[i]; }
    // Checked read: T() outside the vector.
    T at(std::size_t i) const { return i < mData.size() ? mData[i] : T(); }

    typename std::vector<T>::iterator begin() { return mData.begin(); }
    typename std::vector<T>::iterator end() { return mData.end(); }
    typename std::vector<T>::const_iterator begin() const { return mData.begin(); }
    typename std::vector<T>::const_iterator end() const { return mData.end(); }

    Vector& operator+=(const Vector& o)
    {
        // {1, 2, 3} += {10, 20} gives {11, 22, 3}.
        for (std::size_t i = 0; i < mData.size() && i < o.size(); ++i)
            mData[i] += o[i];
        return *this;
    }
    Vector& operator-=(const Vector& o)
    {
        for (std::size_t i = 0; i < mData.size() && i < o.size(); ++i)
            mData[i] -= o[i];
        return *this;
    }
    Vector& operator*=(T s)
    {
        for (T& v : mData)
            v *= s;
        return *this;
    }
    // The left operand arrives by value, so the copy is changed and returned, and the caller's
    // vector is left alone.
    friend Vector operator+(Vector a, const Vector& b) { return a += b; }
    friend Vector operator-(Vector a, const Vector& b) { return a -= b; }
    friend Vector operator*(Vector a, T s) { return a *= s; }
    friend Vector operator*(T s, Vector a) { return a *= s; }
    bool operator==(const Vector& o) const { return mData == o.mData; }
    bool operator!=(const Vector& o) const { return mData != o.mData; }

    T dot(const Vector& o) const
    {
        T sum = T();
        // Also stops at the shorter length, so entries with no partner add nothing.
        for (std::size_t i = 0; i < mData.size() && i < o.size(); ++i)
            sum += mData[i] * o[i];
        return sum;
    }
    // The square root of the vector dotted with itself: (3, 4) gives sqrt(25) = 5.
    T norm() const { return std::sqrt(dot(*this)); }

private:
    std::vector<T> mData;
};

// Always exactly two doubles.
typedef Vector<double, 2u, DummyVectorAllocator> Vector2d;

} // namespace Math
