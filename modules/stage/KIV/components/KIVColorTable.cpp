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
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labF(double t)
{
    const double epsilon = 216.0 / 24389.0, kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

// The candidates: every hue step of the ranges, three saturations and
// three values spanning them.
std::vector<QColor> candidates()
{
    std::vector<QColor> all;
    for (int hue = 0; hue < 360; hue += 6)
        for (int saturation : {80, 99, 119})
            for (int value : {160, 190, 219})
                all.push_back(QColor::fromHsv(hue, saturation, value, 255));
    return all;
}

std::vector<QColor> makeTable()
{
    // Farthest-point order: each colour is the candidate whose smallest
    // difference to the colours already taken is largest. Differences are
    // compared in thousandths, the first candidate winning a tie, so that
    // the last bits of the platform's floating point never change the
    // order. Once every candidate is taken the order repeats.
    const std::vector<QColor> pool = candidates();
    std::vector<KIVColorTable::Lab> labs;
    for (const QColor& c : pool)
        labs.push_back(KIVColorTable::toLab(c));
    std::vector<double> nearest(pool.size(), std::numeric_limits<double>::infinity());
    std::vector<bool> taken(pool.size(), false);
    std::vector<QColor> order;
    std::size_t next = 0;
    while (order.size() < pool.size()) {
        taken[next] = true;
        order.push_back(pool[next]);
        long best = -1;
        std::size_t bestIndex = 0;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (taken[i])
                continue;
            nearest[i] = std::min(nearest[i], KIVColorTable::difference(labs[next], labs[i]));
            const long rounded = std::lround(nearest[i] * 1000.0);
            if (rounded > best) {
                best = rounded;
                bestIndex = i;
            }
        }
        next = bestIndex;
    }
    std::vector<QColor> table;
    table.reserve(KIVColorTable::Size);
    for (int i = 0; i < KIVColorTable::Size; ++i)
        table.push_back(order[std::size_t(i) % order.size()]);
    return table;
}

} // namespace

const std::vector<QColor>& KIVColorTable::colors()
{
    static const std::vector<QColor> table = makeTable();
    return table;
}

KIVColorTable::Lab KIVColorTable::toLab(const QColor& color)
{
    const QColor rgb = color.toRgb();
    const double r = linear(rgb.red()), g = linear(rgb.green()), b = linear(rgb.blue());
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
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + pow25to7)));
    const double a1 = (1.0 + g) * first.a, a2 = (1.0 + g) * second.a;
    const double c1p = std::hypot(a1, first.b), c2p = std::hypot(a2, second.b);
    auto hueAngle = [](double b, double a) {
        if (a == 0.0 && b == 0.0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hueAngle(first.b, a1), h2 = hueAngle(second.b, a2);

    const double dL = second.l - first.l;
    const double dC = c2p - c1p;
    double dh = 0.0;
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
    const double rotation = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cMeanP7 = std::pow(cMean, 7.0);
    const double rc = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + pow25to7));
    const double lFar = (lMean - 50.0) * (lMean - 50.0);
    const double sl = 1.0 + 0.015 * lFar / std::sqrt(20.0 + lFar);
    const double sc = 1.0 + 0.045 * cMean;
    const double sh = 1.0 + 0.015 * cMean * t;
    const double rt = -std::sin(radians(2.0 * rotation)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double KIVColorTable::difference(const QColor& first, const QColor& second)
{
    return difference(toLab(first), toLab(second));
}
