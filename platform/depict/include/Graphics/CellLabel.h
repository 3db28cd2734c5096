#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>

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

    // How many lines a label may take in a cell: a few, and never more
    // than about a quarter of the cell's height (at least one).
    static int maxLines(const QRect& cell, const QFont& font);
};

} // namespace Graphics
