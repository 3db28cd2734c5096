#pragma once

namespace RDKit {
class ROMol;
}

namespace Talvo {

// Straightens the linear centres of a computed 2D layout. A chain atom with
// two bonds that are two double bonds or a triple and a single, and no lone
// pair (the centre of an allene, a ketene, an azide or a diazo group, of a
// nitrile or an alkyne in a chain), is drawn in one straight line; the
// depictor bends such centres where it opens angles to clear crowded parts.
// Bent sulfur dioxide and its kind (a lone pair on the centre) are left as
// they are, and so is a centre whose straightening would bring an atom
// within half a bond length of another.
class LinearCentres
{
public:
    // Works on the molecule's first conformer.
    static void straighten(RDKit::ROMol& mol);
};

} // namespace Talvo
