/*
 * Writes a compound drawing as text: one line per atom with x, y, its label ("*" when empty) and 1
 * or 0 for shown, then one line per bond with 1-based atom numbers, its number of drawn lines and
 * its stereo style.
 */
#include <Graphics/DrawingCoords.h>

#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>

#include <sstream>

namespace Graphics {

namespace {

int drawnOrder(const BondPrimitive& bond)
{
    // Every other bond type is written as one line.
    return bond.type == BondPrimitive::Double ? 2 : bond.type == BondPrimitive::Triple ? 3 : 1;
}

const char* styleName(int stereo)
{
    switch (stereo) {
    case BondPrimitive::Wedge:
        return "wedge";
    case BondPrimitive::Hash:
        return "hash";
    case BondPrimitive::Either:
        return "either";
    default:
        return "plain";
    }
}

} // namespace

std::string DrawingCoords::lines(const CompoundLayerData& layer)
{
    std::ostringstream out;
    // A layer without a compound gives an empty string.
    if (!layer.compound)
        return out.str();
    // Six significant digits, in the stream's default float format.
    out.precision(6);
    const std::vector<AtomPrimitive>& atoms = layer.compound->atoms;
    for (unsigned i = 0; i < atoms.size(); ++i) {
        const AtomPrimitive& a = atoms[i];
        out << a.position[0] << ' ' << a.position[1] << ' ' << (a.text.empty() ? "*" : a.text)
            << ' ' << (layer.atomShown(i) ? 1 : 0) << '\n';
    }
    // Bonds follow all atoms, and their atom numbers count from 1 in the atom lines above.
    for (const BondPrimitive& b : layer.compound->bonds)
        out << "bond " << b.first + 1 << ' ' << b.second + 1 << ' ' << drawnOrder(b) << ' '
            << styleName(b.stereo) << '\n';
    return out.str();
}

} // namespace Graphics
