#pragma once

#include <QColor>
#include <QString>

namespace Graphics {

// How an element code of an atom primitive is written and coloured.
class ElementStyle
{
public:
    // "C", "Cl"; "*" for 0; the letter of a query code (1000 + letter);
    // "?" for any other code.
    static QString symbol(int code);
    // Colour of the element's label (black for carbon, hydrogen and
    // unknown codes).
    static QColor color(int code);
    // Whether its hydrogens are written before the symbol when the atom
    // stands alone (H2O, HCl; but NH3, CH4).
    static bool hydrogenFirst(int code);
};

} // namespace Graphics
