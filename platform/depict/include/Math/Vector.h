/*
 * A dense vector stored in a std::vector: N entries when N is nonzero, a run-time length
 * otherwise, with Vector2d as the two-entry double form. Addition, subtraction and the dot product
 * pair entries only up to the shorter operand's length, so operands of different lengths never
 * read past either end.
 */
#ifndef MATH_VECTOR_H
#define MATH_VECTOR_H

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Math {

// Allocation policy tag: storage comes from the standard allocator.
struct DummyVectorAllocator {};

// A dense vector of T. N > 0 gives a vector of exactly N entries (zeros at
// start); N == 0 a vector whose length is chosen at run time.
template <class T, unsigned N = 0u, class A = DummyVectorAllocator>
class Vector {
public:
    Vector() : data_(N, T()) {}
    // With N nonzero the size argument is ignored and N zeros are stored.
    explicit Vector(std::size_t size) : data_(N ? N : size, T()) {}
    // A fixed vector is padded with zeros or cut to N: {1,2,3} as a Vector2d keeps 1 and 2.
    Vector(std::initializer_list<T> values) : data_(values)
    {
        if (N) data_.resize(N, T());
    }
    // A run-time vector gets two entries; with N == 1, y is dropped.
    Vector(T x, T y) : data_(N ? N : 2u, T())
    {
        data_[0] = x;
        if (data_.size() > 1) data_[1] = y;
    }

    std::size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    // Only run-time vectors change their length.
    void resize(std::size_t size, T const& value = T())
    {
        // Fixed vectors ignore this call, so their length stays N.
        if (!N) data_.resize(size, value);
    }

    // Unchecked; use at where the index may be out of range.
    T& operator[](std::size_t i) { return data_[i]; }
    T const& operator[](std::size_t i) const { return data_[i]; }
    // Checked read: T() outside the vector.
    T at(std::size_t i) const { return i < data_.size() ? data_[i] : T(); }

    typename std::vector<T>::iterator begin() { return data_.begin(); }
    typename std::vector<T>::iterator end() { return data_.end(); }
    typename std::vector<T>::const_iterator begin() const { return data_.begin(); }
    typename std::vector<T>::const_iterator end() const { return data_.end(); }

    Vector& operator+=(Vector const& o)
    {
        // Entries beyond the shorter length keep their value: {1,2,3} += {10} gives {11,2,3}.
        for (std::size_t i = 0; i < data_.size() && i < o.size(); ++i) data_[i] += o[i];
        return *this;
    }
    Vector& operator-=(Vector const& o)
    {
        for (std::size_t i = 0; i < data_.size() && i < o.size(); ++i) data_[i] -= o[i];
        return *this;
    }
    Vector& operator*=(T s)
    {
        for (T& v : data_) v *= s;
        return *this;
    }
    // The left operand is taken by value, so the caller's copy is left unchanged.
    friend Vector operator+(Vector a, Vector const& b) { return a += b; }
    friend Vector operator-(Vector a, Vector const& b) { return a -= b; }
    friend Vector operator*(Vector a, T s) { return a *= s; }
    friend Vector operator*(T s, Vector a) { return a *= s; }
    // Lengths count too: a run-time {1,2} differs from {1,2,0}.
    bool operator==(Vector const& o) const { return data_ == o.data_; }
    bool operator!=(Vector const& o) const { return data_ != o.data_; }

    T dot(Vector const& o) const
    {
        T sum = T();
        for (std::size_t i = 0; i < data_.size() && i < o.size(); ++i) sum += data_[i] * o[i];
        return sum;
    }
    // Euclidean length, e.g. (3,4) gives 5.
    T norm() const { return std::sqrt(dot(*this)); }

private:
    std::vector<T> data_;
};

typedef Vector<double, 2u, DummyVectorAllocator> Vector2d;

} // namespace Math

#endif
