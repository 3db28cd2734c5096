/*
 * Gives each element code its label text, its label colour and whether hydrogens go before the
 * symbol; the chemistry library's periodic table supplies symbols for the atomic numbers it knows.
 */
#include "ElementStyle.h"

#include <Talvo/Element.h>

namespace Graphics {

namespace {

// Atomic numbers the chemistry library's periodic table knows.
bool known(int code)
{
    // Inclusive at both ends, so 0 and the count returned by nKnownElement() both pass.
    return code >= 0 && code <= int(Talvo::Element::nKnownElement());
}

} // namespace

QString ElementStyle::symbol(int code)
{
    if (known(code))
        return QString::fromStdString(Talvo::Element(code).symbol());
    // Codes 1001 to 1127 write a single character: 1065 is 1000 + 65 and gives "A".
    if (code > 1000 && code < 1128)
        return QString(QChar(char(code - 1000)));
    return QStringLiteral("?");
}

QColor ElementStyle::color(int code)
{
    // Only the listed codes get a colour of their own; all others go on to the tests below.
    switch (code) {
    case 7:
        return QColor(32, 64, 220); // N
    case 8:
        return QColor(220, 20, 20); // O
    case 9:
        return QColor(40, 150, 40); // F
    case 15:
        return QColor(230, 110, 0); // P
    case 16:
        return QColor(180, 140, 0); // S
    case 17:
        return QColor(20, 150, 20); // Cl
    case 35:
        return QColor(160, 40, 40); // Br
    case 53:
        return QColor(140, 0, 140); // I
    case 5:
        return QColor(200, 110, 90); // B
    case 14:
        return QColor(120, 100, 80); // Si
    case 34:
        return QColor(190, 120, 0); // Se
    case 3:
    case 11:
    case 19:
    case 37:
    case 55:
        return QColor(130, 60, 200); // alkali metals
    case 12:
    case 20:
    case 38:
    case 56:
        return QColor(0, 120, 0); // alkaline earths
    default:
        break;
    }
    // Known elements above 20 without their own colour share one grey-blue; carbon, hydrogen and
    // unknown codes fall to black.
    if (code > 20 && known(code))
        return QColor(90, 90, 130);
    return QColor(0, 0, 0);
}

bool ElementStyle::hydrogenFirst(int code)
{
    // True only for oxygen, sulfur, selenium, tellurium, fluorine, chlorine, bromine and iodine.
    switch (code) {
    case 8:
    case 16:
    case 34:
    case 52:
    case 9:
    case 17:
    case 35:
    case 53:
        return true;
    default:
        return false;
    }
}

} // namespace Graphics
