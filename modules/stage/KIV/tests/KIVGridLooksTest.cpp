// How the match page's grids look: subgraph colours that can be told
// apart, copy icons that hide no name, and a word where a filter leaves
// nothing.
#include "KIVPageFixture.h"

#include "KIVColorTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Published CIEDE2000 test pairs (Sharma, Wu and Dalal), beside two
// conversions from sRGB.
TEST(KIVColorTableTest, DifferenceAndLabFollowTheirReferences)
{
    struct Pair
    {
        KIVColorTable::Lab first, second;
        double expected;
    } const pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Pair& p : pairs) {
        EXPECT_NEAR(KIVColorTable::difference(p.first, p.second), p.expected, 1e-4);
        EXPECT_NEAR(KIVColorTable::difference(p.second, p.first), p.expected, 1e-4);
    }
    const KIVColorTable::Lab white = KIVColorTable::toLab(Qt::white);
    EXPECT_NEAR(white.l, 100.0, 1e-3);
    EXPECT_NEAR(white.a, 0.0, 1e-2);
    EXPECT_NEAR(white.b, 0.0, 1e-2);
    const KIVColorTable::Lab red = KIVColorTable::toLab(QColor(255, 0, 0));
    EXPECT_NEAR(red.l, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
}

double smallestDifference(const std::vector<QColor>& colors, std::size_t count)
{
    double smallest = 1e9;
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            smallest = std::min(smallest, KIVColorTable::difference(colors[i], colors[j]));
    return smallest;
}

// Any two of the first 20 subgraph colours differ clearly (a CIEDE2000
// difference of 10 and more; two colours a chemist mistakes for one lie
// below 5), and so do the subgraph cells' tints of the first 10.
TEST(KIVColorTableTest, TheFirstColoursAreClearlyDistinct)
{
    const std::vector<QColor>& colors = KIVColorTable::colors();
    ASSERT_EQ(colors.size(), std::size_t(KIVColorTable::SIZE));
    EXPECT_GE(smallestDifference(colors, 20), 10.0);
    std::vector<QColor> tints;
    for (const QColor& c : colors)
        tints.emplace_back((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
    EXPECT_GE(smallestDifference(tints, 10), 7.0);
}

} // namespace
