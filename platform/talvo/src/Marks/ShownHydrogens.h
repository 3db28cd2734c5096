#pragma once

// Where the hydrogens of a drawing's stereocentres stand: a hydrogen shown
// with its wedge is moved to where its label keeps clear of the other
// atoms, and a hidden one lies where the wedges imply it.

#include <Talvo/StereoMark.h>

#include <vector>

namespace Talvo {

class Atom;
class Compound;

class ShownHydrogens
{
public:
    using Mark = StereoMark;
    using Style = StereoMark::Style;

    // Moves a hydrogen of the computed layout that is to be shown to where
    // its label keeps clearest of the other shown atoms: the middle of one
    // of the gaps between its centre's shown bonds (the outside of a ring
    // junction), at its bond length. False, with the hydrogen left where it
    // was, when no such place keeps three quarters of a bond clear.
    static bool placeShown(const Compound& c, Talvo::Atom& h, const Talvo::Atom& centre,
        const std::vector<char>& hidden);

    // A ring junction shows its hydrogen with the wedge, as chemists draw
    // it, where the hydrogen has room.
    static void showJunctionHydrogens(const Compound& c, std::vector<char>& hidden);

    // A hidden hydrogen of a wedged centre lies where the drawing implies it,
    // so that showing it (a matched hydrogen, a label's hydrogen drawn as an
    // atom) reads the same: next to the wedged bond in the angular order
    // around the centre, never between two plain bonds. A hydrogen whose
    // position the library chose (a computed layout, or one added to a
    // file's layout) is moved to the middle of the wider gap beside the
    // wedge when it lies elsewhere; a file's own hydrogens stay.
    static void hydrogensBesideWedges(
        const Compound& c, const std::vector<Mark>& marks, const std::vector<char>& hidden);
};

} // namespace Talvo
