#pragma once

#include <QColor>

#include <vector>

// The colours of the subgraphs: one table of Size colours, indexed by a
// subgraph's record id modulo Size. Every colour is opaque with a hue that
// is a multiple of 6 degrees, a saturation of 80 to 119 and a value of 160
// to 219 (Qt's HSV scales), light enough for the tints and discs drawn
// with them. Colours are told apart as they are painted: a subgraph cell's
// tint on white and a structure's disc (alpha DiscAlpha over the structure
// cell's background); their painted difference is the smaller CIEDE2000
// difference (in CIELAB) of the two. Within those ranges the first Leading
// colours, those of the subgraphs a file starts with, are chosen as far
// apart as a search finds; each colour after them is as far as it can be
// from all before it. The table is the same on every platform and run.
class KIVColorTable
{
public:
    static constexpr int Size = 1000;
    static constexpr int Leading = 20;
    static constexpr int DiscAlpha = 128;
    // The background of a structure cell under matched groups.
    static constexpr QRgb StructureBackground = 0xFFF3F7FA; // 243, 247, 250

    // What is painted with a colour: the subgraph cell's tint,
    // ((r + 255) / 2, (g + 255) / 2, (b + 255) / 2); a structure's disc,
    // the colour at alpha DiscAlpha over the structure background; a
    // colour with alpha over an opaque background.
    static QColor tint(const QColor& color);
    static QColor disc(const QColor& color);
    static QColor over(const QColor& color, const QColor& background);
    // The smaller difference of the two colours' tints and discs.
    static double paintedDifference(const QColor& first, const QColor& second);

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
