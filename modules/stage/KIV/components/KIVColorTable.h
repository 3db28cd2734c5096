#pragma once

#include <QColor>

#include <vector>

// The colours of the subgraphs: one table of Size colours, indexed by a
// subgraph's record id modulo Size. Every colour is opaque with a hue that
// is a multiple of 6 degrees, a saturation of 80 to 119 and a value of 160
// to 219 (Qt's HSV scales), light enough for the tints and discs drawn
// with them. Within those ranges the colours follow one another so that
// each is as far as it can be from all before it (CIEDE2000 in CIELAB):
// the first colours, those of the subgraphs a file starts with, are the
// easiest to tell apart. The table is the same on every platform and run.
class KIVColorTable
{
public:
    static constexpr int Size = 1000;

    // The table, made on first use.
    static const std::vector<QColor>& colors();

    struct Lab
    {
        double l, a, b;
    };
    // An sRGB colour in CIELAB (D65 white).
    static Lab toLab(const QColor& color);
    // The CIEDE2000 colour difference (1 is about the smallest difference
    // an eye sees side by side).
    static double difference(const Lab& first, const Lab& second);
    static double difference(const QColor& first, const QColor& second);
};
