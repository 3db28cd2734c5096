#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace Graphics {

class CompoundLayerData;

// A drawer that writes a block of text lines into the cell (the record's
// name) and tells beforehand where: the root drawer asks every such drawer
// of its list for its rectangle before it scales the structure, and fits
// the drawing clear of it, so that no name is written over the drawing.
class CellLabel
{
public:
    virtual ~CellLabel();

    // The rectangle the label will take in the layer's cell, in painter
    // coordinates; empty when it writes nothing there.
    virtual QRectF labelRect(CompoundLayerData& layer) = 0;

    // The text laid out in lines at most width pixels wide in the font:
    // broken between words, inside a word only where the word is wider
    // than a line; at most maxLines lines (at least one), the last one
    // elided with "…" when text remains. No lines for an empty text.
    static QStringList wrap(const QString& text, const QFont& font, double width, int maxLines);

    // One line of a label laid out around a part that must stay visible:
    // the characters start ... start + length - 1 of the text, with "…"
    // before them where text before is left out and after them where text
    // after is.
    struct Line
    {
        int start = 0;
        int length = 0;
        bool elidedBefore = false;
        bool elidedAfter = false;
        // The line as written.
        QString shown(const QString& text) const;
    };
    // The text laid out as wrap() lays it out, except that where the
    // characters keepFrom ... keepFrom + keepLength - 1 (a match of a name
    // pattern) would fall after the last line, the lines shown are those
    // that hold them, from the first line that holds their start, the text
    // before elided with "…" on the first line and what remains after on
    // the last. A part longer than the lines shows from its start. A
    // negative keepFrom keeps nothing (wrap()'s lines).
    static std::vector<Line> wrapAround(const QString& text, const QFont& font, double width,
        int maxLines, int keepFrom, int keepLength);

    // Where a line written from baselineStart (its left end on the
    // baseline) leaves ink: the font's box from its ascent to its descent,
    // which a negative leading makes taller than the line spacing, and the
    // glyphs' own extent (stacked combining marks reach past the ascent),
    // with a pixel around for antialiasing.
    static QRectF lineInk(const QString& line, const QFont& font, const QPointF& baselineStart);

    // How many lines a label may take in a cell: a few, and never more
    // than about a quarter of the cell's height (at least one).
    static int maxLines(const QRect& cell, const QFont& font);
};

} // namespace Graphics
