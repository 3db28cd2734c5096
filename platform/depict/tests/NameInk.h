#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

// Names whose characters reach below the baseline or above the capitals,
// each beside a twin without that part: drawn in cells of one grid, a
// name's ink reaches further (lower or higher) than its twin's wherever
// every character is visible. A clipped line box drops exactly that part
// (an underscore shows as a blank).
namespace NameInk {

enum class Reach { Below, Above };

struct Twin
{
    QString name, twin;
    Reach reach;
};

inline const std::vector<Twin>& twins()
{
    static const std::vector<Twin> table = {
        {QStringLiteral("under_score"), QStringLiteral("under score"), Reach::Below},
        {QStringLiteral("x__z__x"), QStringLiteral("x  z  x"), Reach::Below},
        {QStringLiteral("gypsy"), QStringLiteral("sassa"), Reach::Below},
        // A combining low line and a combining diaeresis.
        {QString::fromUtf8("ox\xcc\xb2o"), QStringLiteral("oxo"), Reach::Below},
        {QString::fromUtf8("A\xcc\x88mter"), QStringLiteral("Amter"), Reach::Above},
        {QString::fromUtf8("\xc3\x85ngstr\xc3\xb6m"), QStringLiteral("Angstrom"), Reach::Above},
    };
    return table;
}

// The first and last rows of the area that hold a pixel darker than a
// cell's frame;
// {-1, -1} for none.
inline std::pair<int, int> inkRows(const QImage& image, const QRect& area)
{
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 180) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Whether the name's ink (rows relative to its cell's top) reaches past
// its twin's on the side the table names.
inline bool reachesFurther(
    const Twin& twin, std::pair<int, int> nameRows, std::pair<int, int> twinRows)
{
    if (nameRows.first < 0 || twinRows.first < 0)
        return false;
    return twin.reach == Reach::Below ? nameRows.second > twinRows.second
                                      : nameRows.first < twinRows.first;
}

} // namespace NameInk
