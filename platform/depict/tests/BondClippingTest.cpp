// Where a bond's lines are cut at a label: the stretch of a segment inside a
// rectangle, and how far a line from an atom runs before it leaves the
// atom's label.
#include <Graphics/BondDrawer.h>

#include <QPointF>
#include <QRectF>

#include <gtest/gtest.h>

TEST(BondClipping, TheStretchOfASegmentInsideARectangle)
{
    const QRectF square(0, 0, 10, 10);
    struct Case
    {
        const char* what;
        QRectF r;
        QPointF a, b;
        bool inside;
        double t0, t1;
    };
    const Case cases[] = {
        {"wholly inside", square, {2, 2}, {8, 8}, true, 0.0, 1.0},
        {"through two sides", square, {-5, 5}, {15, 5}, true, 0.25, 0.75},
        {"the same, reversed", square, {15, 5}, {-5, 5}, true, 0.25, 0.75},
        {"from inside out", square, {5, 5}, {15, 5}, true, 0.0, 0.5},
        {"vertical, through top and bottom", square, {5, -5}, {5, 15}, true, 0.25, 0.75},
        {"diagonal through two corners", square, {-10, -10}, {20, 20}, true, 1.0 / 3, 2.0 / 3},
        {"ending on a side", square, {5, 5}, {10, 5}, true, 0.0, 1.0},
        {"a point inside", square, {5, 5}, {5, 5}, true, 0.0, 1.0},
        {"past the rectangle", square, {-5, -5}, {-1, 20}, false, 0, 0},
        {"parallel to a side, outside", square, {-1, 0}, {-1, 10}, false, 0, 0},
        {"touching one corner", square, {-5, 5}, {5, 15}, false, 0, 0},
        {"stopping short of it", square, {-10, 5}, {-2, 5}, false, 0, 0},
        {"into an empty rectangle", QRectF(0, 0, 0, 10), {-5, 5}, {15, 5}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double t0 = -1, t1 = -1;
        ASSERT_EQ(Graphics::BondDrawer::inside(c.r, c.a, c.b, t0, t1), c.inside);
        if (c.inside) {
            EXPECT_NEAR(t0, c.t0, 1e-12);
            EXPECT_NEAR(t1, c.t1, 1e-12);
        }
    }
}

TEST(BondClipping, ALineLeavesItsAtomsLabelWhereItCrossesItsBorder)
{
    const QRectF label(-4, -3, 8, 6);
    EXPECT_DOUBLE_EQ(Graphics::BondDrawer::exitAt(label, {0, 0}, {20, 0}), 0.2);
    // From beside the label, through it.
    EXPECT_DOUBLE_EQ(Graphics::BondDrawer::exitAt(label, {-6, 0}, {14, 0}), 0.5);
    // A line that meets the label only in its second half, or not at all.
    EXPECT_EQ(Graphics::BondDrawer::exitAt(label, {-30, 0}, {10, 0}), 0.0);
    EXPECT_EQ(Graphics::BondDrawer::exitAt(label, {0, 10}, {20, 10}), 0.0);
    EXPECT_EQ(Graphics::BondDrawer::exitAt(QRectF(), {0, 0}, {20, 0}), 0.0);
}
