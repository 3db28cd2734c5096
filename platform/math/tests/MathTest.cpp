/*
 * Checks that Matrix::resize keeps entries by position in the row-major layout, and that the
 * checked reads of Matrix and Vector return zero outside their bounds.
 */
#include <Math/Matrix.h>
#include <Math/Vector.h>

#include <gtest/gtest.h>

#include <vector>

TEST(Math, ResizeKeepsEntriesInsideBothShapes)
{
    Math::Matrix<int, 0u, 0u, Math::DummyMatrixAllocator> m(2, 2);
    m(0, 0) = 1;
    m(0, 1) = 2;
    m(1, 0) = 3;
    m(1, 1) = 4;
    m.resize(3, 3); // grow: old entries move to their new row-major places
    // Row 1 moves from offsets 2 and 3 to 3 and 4, since the row length grows from 2 to 3.
    EXPECT_EQ(m.data, (std::vector<int>{1, 2, 0, 3, 4, 0, 0, 0, 0}));
    m.resize(2, 1); // shrink: what lies outside is dropped
    // Only column 0 of rows 0 and 1 fits: values 1 and 3.
    EXPECT_EQ(m.data, (std::vector<int>{1, 3}));
    // Column 1 no longer exists, so the checked read gives 0 instead of the old value 2.
    EXPECT_EQ(m.at(0, 1), 0);
    m.resize(0, 0);
    EXPECT_TRUE(m.data.empty());
    EXPECT_EQ(m.at(0, 0), 0);
}

TEST(Math, CheckedReadsGiveZeroOutside)
{
    Math::Matrix<int, 0u, 0u, Math::DummyMatrixAllocator> m(2, 3);
    m(1, 2) = 7;
    // In a 2 x 3 matrix, (1, 2) lies at 1 * 3 + 2 = 5.
    EXPECT_EQ(m.data[5], 7); // row-major
    EXPECT_EQ(m.at(1, 2), 7);
    EXPECT_EQ(m.at(2, 0), 0);
    EXPECT_EQ(m.at(0, 3), 0);
    Math::Matrix<int, 0u, 0u, Math::DummyMatrixAllocator> empty;
    EXPECT_EQ(empty.rows, 0u);
    EXPECT_EQ(empty.at(0, 0), 0);

    Math::Vector<int, 0u, Math::DummyVectorAllocator> v;
    EXPECT_TRUE(v.empty());
    // Each new entry takes the fill value 1.
    v.resize(3, 1);
    EXPECT_EQ(v.at(2), 1);
    EXPECT_EQ(v.at(3), 0);
    Math::Vector<double, 2u, Math::DummyVectorAllocator> a(3.0, 4.0);
    a.resize(5); // fixed length stays
    EXPECT_EQ(a.size(), 2u);
    EXPECT_DOUBLE_EQ(a.norm(), 5.0);
    // a * 0.5 is (1.5, 2), and adding it to (3, 4) gives (4.5, 6).
    EXPECT_EQ((a + a * 0.5)[1], 6.0);
}
