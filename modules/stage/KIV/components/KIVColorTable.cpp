/*
 * Builds a colour table once, on the first call to colors. A grid of HSV candidates is scored
 * pairwise by CIEDE2000 difference of how each colour is painted: as a tint halfway to white and
 * as a translucent disc over the structure background, taking the smaller of the two. leading
 * picks a well-spread starting set, and makeTable appends the remaining candidates in
 * farthest-point order, repeating to fill Size entries. Colours pass through linear sRGB and XYZ
 * into CIELAB.
 */
#include "components/KIVColorTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double Pi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * Pi / 180.0;
}

double degrees(double radians)
{
    return radians * 180.0 / Pi;
}

// The sRGB transfer curve undone: a channel of 0 to 255 as linear light.
double linear(int channel)
{
    // Below 0.04045 the curve is linear: channel 10 gives 0.0392 / 12.92, about 0.00304.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double seventh(double x)
{
    // x to the seventh, as x² · x² · x² · x, used against 25⁷ in the chroma weights.
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

double labF(double t)
{
    // epsilon and kappa are written as exact fractions. Below epsilon, a linear segment replaces
    // the cube root so the curve stays finite in slope near zero.
    const double epsilon = 216.0 / 24389.0, kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

// The candidates: every hue step of the ranges, three saturations and
// three values spanning them.
std::vector<QColor> candidates()
{
    std::vector<QColor> all;
    // 60 hue steps times three saturations times three values gives 540 candidates, in hue-major
    // order.
    for (int hue = 0; hue < 360; hue += 6)
        for (int saturation : {80, 99, 119})
            for (int value : {160, 190, 219})
                all.push_back(QColor::fromHsv(hue, saturation, value, 255));
    return all;
}

// The painted differences of every two candidates, in thousandths so that
// the last bits of the platform's floating point never change an order.
class PaintedDifferences
{
public:
    explicit PaintedDifferences(const std::vector<QColor>& pool) : mSize(pool.size())
    {
        std::vector<KIVColorTable::Lab> tints, discs;
        for (const QColor& c : pool) {
            tints.push_back(KIVColorTable::toLab(KIVColorTable::tint(c)));
            discs.push_back(KIVColorTable::toLab(KIVColorTable::disc(c)));
        }
        // A full symmetric matrix with a zero diagonal. Each pair is computed once and mirrored.
        mValues.assign(mSize * mSize, 0);
        for (std::size_t i = 0; i < mSize; ++i)
            for (std::size_t j = i + 1; j < mSize; ++j) {
                // Two colours count as close if either way of painting makes them look alike. A
                // difference of 12.3456 is stored as 12346.
                const double d = std::min(KIVColorTable::difference(tints[i], tints[j]),
                    KIVColorTable::difference(discs[i], discs[j]));
                mValues[i * mSize + j] = mValues[j * mSize + i] = std::lround(d * 1000.0);
            }
    }
    long operator()(std::size_t i, std::size_t j) const { return mValues[i * mSize + j]; }
    std::size_t size() const { return mSize; }

private:
    std::size_t mSize;
    std::vector<long> mValues;
};

// The smallest difference of a candidate to a set, leaving one member out.
long nearest(const PaintedDifferences& d, std::size_t candidate,
    const std::vector<std::size_t>& set, std::size_t skip = std::size_t(-1))
{
    // Starts at the largest long, so an empty set, or one whose only member is skipped, yields
    // that maximum.
    long best = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < set.size(); ++i)
        if (i != skip)
            best = std::min(best, d(candidate, set[i]));
    return best;
}

// The smallest pairwise difference within a set, which the search in leading tries to raise. A set
// of fewer than two gives the largest long.
long smallest(const PaintedDifferences& d, const std::vector<std::size_t>& set)
{
    long best = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < set.size(); ++i)
        for (std::size_t j = i + 1; j < set.size(); ++j)
            best = std::min(best, d(set[i], set[j]));
    return best;
}

// The leading colours, those of the subgraphs a file starts with, as far
// apart as the search finds: farthest-point picks, then, while it helps, a
// member of the closest pair traded for the candidate that lies farthest
// from the others.
std::vector<std::size_t> leading(const PaintedDifferences& d, std::size_t count)
{
    // Greedy seeding from candidate 0. Each round adds the untaken candidate whose nearest set
    // member is farthest. The first index wins a tie, because only a strictly larger value
    // replaces the best.
    std::vector<std::size_t> set{0};
    std::vector<bool> taken(d.size(), false);
    taken[0] = true;
    while (set.size() < count) {
        long best = -1;
        std::size_t bestIndex = 0;
        for (std::size_t i = 0; i < d.size(); ++i) {
            const long n = taken[i] ? -1 : nearest(d, i, set);
            if (n > best) {
                best = n;
                bestIndex = i;
            }
        }
        taken[bestIndex] = true;
        set.push_back(bestIndex);
    }
    // Each round finds the closest pair and tries replacing either member with the candidate
    // farthest from the rest. A trade is kept only if it raises the set's smallest difference, so
    // current strictly grows and the loop ends.
    for (long current = smallest(d, set);;) {
        // The closest pair, the first one found.
        std::size_t first = 0, second = 1;
        for (std::size_t i = 0; i < set.size(); ++i)
            for (std::size_t j = i + 1; j < set.size(); ++j)
                if (d(set[i], set[j]) < d(set[first], set[second])) {
                    first = i;
                    second = j;
                }
        bool traded = false;
        for (const std::size_t member : {first, second}) {
            // best starts at current, so only a candidate strictly farther from the remaining
            // members than the present minimum can win.
            long best = current;
            std::size_t bestIndex = 0;
            for (std::size_t i = 0; i < d.size(); ++i) {
                const long n = taken[i] ? -1 : nearest(d, i, set, member);
                if (n > best) {
                    best = n;
                    bestIndex = i;
                }
            }
            if (best <= current)
                continue;
            std::vector<std::size_t> trial = set;
            trial[member] = bestIndex;
            const long after = smallest(d, trial);
            // Another pair may tie the closest one, so the whole set's minimum is checked before
            // trading.
            if (after <= current)
                continue;
            // The traded-out candidate is freed and may be picked again later.
            taken[set[member]] = false;
            taken[bestIndex] = true;
            set = trial;
            current = after;
            traded = true;
            break;
        }
        if (!traded)
            break;
    }
    // Within the set, farthest-point order again, from its first colour, so
    // that the first few of them lie farthest apart.
    std::vector<std::size_t> ordered{set[0]};
    std::vector<bool> placed(set.size(), false);
    placed[0] = true;
    while (ordered.size() < set.size()) {
        long best = -1;
        std::size_t bestIndex = 0;
        for (std::size_t i = 0; i < set.size(); ++i) {
            const long n = placed[i] ? -1 : nearest(d, set[i], ordered);
            if (n > best) {
                best = n;
                bestIndex = i;
            }
        }
        placed[bestIndex] = true;
        ordered.push_back(set[bestIndex]);
    }
    return ordered;
}

std::vector<QColor> makeTable()
{
    // The leading colours first; then farthest-point order: each colour is
    // the candidate whose smallest painted difference to the colours
    // already taken is largest, the first candidate winning a tie. Once
    // every candidate is taken the order repeats.
    const std::vector<QColor> pool = candidates();
    const PaintedDifferences d(pool);
    std::vector<std::size_t> order = leading(d, KIVColorTable::Leading);
    std::vector<bool> taken(pool.size(), false);
    // near caches each untaken candidate's smallest difference to the order so far. After each
    // pick it is lowered only against the new colour, which avoids rescanning the whole order.
    std::vector<long> near(pool.size(), std::numeric_limits<long>::max());
    for (std::size_t i : order)
        taken[i] = true;
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (!taken[i])
            near[i] = nearest(d, i, order);
    while (order.size() < pool.size()) {
        long best = -1;
        std::size_t bestIndex = 0;
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (!taken[i] && near[i] > best) {
                best = near[i];
                bestIndex = i;
            }
        taken[bestIndex] = true;
        order.push_back(bestIndex);
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (!taken[i])
                near[i] = std::min(near[i], d(i, bestIndex));
    }
    std::vector<QColor> table;
    table.reserve(KIVColorTable::Size);
    // When Size exceeds the number of candidates, entry i wraps to order[i % order.size()].
    for (int i = 0; i < KIVColorTable::Size; ++i)
        table.push_back(pool[order[std::size_t(i) % order.size()]]);
    return table;
}

} // namespace

QColor KIVColorTable::tint(const QColor& color)
{
    const QColor c = color.toRgb();
    // Integer halving toward white: red 100 becomes 177, and 255 stays 255.
    return QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2, 255);
}

QColor KIVColorTable::over(const QColor& color, const QColor& background)
{
    const QColor c = color.toRgb(), b = background.toRgb();
    const int alpha = c.alpha();
    auto mix = [alpha](int top, int bottom) {
        // Alpha blend rounded by adding 127: 200 at alpha 128 over 0 gives (25600 + 127) / 255 =
        // 100.
        return (top * alpha + bottom * (255 - alpha) + 127) / 255;
    };
    return QColor(mix(c.red(), b.red()), mix(c.green(), b.green()), mix(c.blue(), b.blue()), 255);
}

QColor KIVColorTable::disc(const QColor& color)
{
    QColor c = color.toRgb();
    // The disc is compared as its opaque result after compositing at DiscAlpha over
    // StructureBackground.
    c.setAlpha(DiscAlpha);
    return over(c, StructureBackground);
}

double KIVColorTable::paintedDifference(const QColor& first, const QColor& second)
{
    // The same measure PaintedDifferences stores in its table, here unrounded for a single pair.
    return std::min(difference(tint(first), tint(second)), difference(disc(first), disc(second)));
}

const std::vector<QColor>& KIVColorTable::colors()
{
    // A function-local static: the table is built on the first call only, and every later call
    // returns the same vector.
    static const std::vector<QColor> table = makeTable();
    return table;
}

KIVColorTable::Lab KIVColorTable::toLab(const QColor& color)
{
    const QColor rgb = color.toRgb();
    const double r = linear(rgb.red()), g = linear(rgb.green()), b = linear(rgb.blue());
    // Linear RGB goes to XYZ through the sRGB matrix, then to L*a*b* against the reference white.
    // White (255, 255, 255) comes out near L 100, a 0, b 0.
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = labF(x / 0.95047), fy = labF(y / 1.0), fz = labF(z / 1.08883);
    return Lab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double KIVColorTable::difference(const Lab& first, const Lab& second)
{
    // CIEDE2000 with the reference weights L = kC = kH = 1.
    const double pow25to7 = 6103515625.0; // 25^7
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double cMean7 = seventh((c1 + c2) / 2.0);
    // g stretches a to lift the chroma of near-neutral colours. It is 0.5 at zero mean chroma and
    // falls toward 0 as chroma grows well past 25.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + pow25to7)));
    const double a1 = (1.0 + g) * first.a, a2 = (1.0 + g) * second.a;
    const double c1p = std::hypot(a1, first.b), c2p = std::hypot(a2, second.b);
    auto hueAngle = [](double b, double a) {
        // An achromatic colour has no defined hue and is given angle 0.
        if (a == 0.0 && b == 0.0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hueAngle(first.b, a1), h2 = hueAngle(second.b, a2);

    const double dL = second.l - first.l;
    const double dC = c2p - c1p;
    double dh = 0.0;
    // When either chroma is zero the hue difference stays 0. Otherwise it is wrapped into -180 to
    // 180: hues 350 and 10 give 20, not -340.
    if (c1p * c2p != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2.0));

    const double lMean = (first.l + second.l) / 2.0;
    const double cMean = (c1p + c2p) / 2.0;
    // Hues 350 and 10 differ by more than 180 and sum to 360, so the mean is (360 - 360) / 2 = 0,
    // not 180. With a zero chroma, the mean is the plain sum.
    double hMean = h1 + h2;
    if (c1p * c2p != 0.0) {
        if (std::fabs(h1 - h2) <= 180.0)
            hMean = (h1 + h2) / 2.0;
        else
            hMean = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(radians(hMean - 30.0)) +
        0.24 * std::cos(radians(2.0 * hMean)) + 0.32 * std::cos(radians(3.0 * hMean + 6.0)) -
        0.20 * std::cos(radians(4.0 * hMean - 63.0));
    const double turn = (hMean - 275.0) / 25.0;
    // The rotation peaks at 30 degrees for a mean hue of 275 and fades away from it.
    const double rotation = 30.0 * std::exp(-turn * turn);
    const double cMeanP7 = seventh(cMean);
    const double rc = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + pow25to7));
    const double lFar = (lMean - 50.0) * (lMean - 50.0);
    // The lightness weight is 1 at L 50 and grows toward black and white.
    const double sl = 1.0 + 0.015 * lFar / std::sqrt(20.0 + lFar);
    const double sc = 1.0 + 0.045 * cMean;
    const double sh = 1.0 + 0.015 * cMean * t;
    const double rt = -std::sin(radians(2.0 * rotation)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    // rt is never positive, since the rotation stays within 0 to 30 degrees. So chroma and hue
    // differences of the same sign shrink the result near hue 275.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double KIVColorTable::difference(const QColor& first, const QColor& second)
{
    return difference(toLab(first), toLab(second));
}
