#pragma once

#include <limits>
#include <vector>

namespace RDKit {
class Bond;
class ROMol;
class RWMol;
} // namespace RDKit

namespace Talvo {

// Chooses among computed 2D layouts of one molecule by what a reader sees:
// the depictor's own, the same after our tidying, and CoordGen's. Each is
// measured by the atoms a reader cannot see (piled on another atom, or lying
// on a bond they are not part of), the stated double-bond geometries drawn
// the other way round, the bonds that cross, and how unequal the bond
// lengths are; the clearest is kept, the depictor's where none is clearer.
// CoordGen is asked only where the depictor's layout is not clean.
class LayoutChoice
{
public:
    // Bond lengths more unequal than this (longest over shortest) read as
    // another structure (a ring closed by one line across the drawing, a
    // cage squashed flat): such a layout gives way to a more even one
    // before crossings are compared, and is evened out where it can be.
    static constexpr double Uneven = 3.0;

    // What a layout shows clearly, whatever its scale: distances are
    // measured in its median bond, as the drawing is scaled. Atoms a
    // drawing does not show (hydrogens on one neighbour) and their bonds
    // are not counted.
    struct Clarity
    {
        // Shown atoms closer than 0.3 bond to another (one of each pair),
        // or within 0.2 bond of a bond they are not part of.
        unsigned hidden = 0;
        unsigned lost = 0; // stated double-bond geometries not drawn as stated
        unsigned crossings = 0; // pairs of bonds that cross
        // Longest bond over shortest, a bond to a metal longer than the
        // median at half its length (the bonds of a sandwich complex or a
        // chelate reach further on purpose).
        double spread = 1.0;
        // closest pair of shown atoms, in bond lengths
        double closest = std::numeric_limits<double>::infinity();

        // Nothing to mend: another layout is not tried.
        bool clean() const;
        // Whether this layout is clearer than the other: fewer atoms hidden
        // or geometries lost (each misreads the structure), then bonds
        // markedly more even where either is more than 3 times unequal (a
        // ring closed by one long line reads as a chain), then fewer
        // crossings, then bond lengths markedly more even, then atoms
        // further apart while closer than half a bond.
        bool clearerThan(const Clarity& other) const;
    };

    // Clarity of the molecule's first conformer.
    static Clarity clarity(const RDKit::ROMol& mol);

    // The length distances of a layout are measured in: the median of the
    // given bond lengths (those of zero length aside), the depictor's bond
    // length where there are none.
    static double bondUnit(std::vector<double> lengths);

    // Whether a bond has a metal at either end.
    static bool toMetal(const RDKit::Bond& b);

    // Lays the molecule out with CoordGen in place of its conformer, at the
    // depictor's bond length. False, with the molecule unchanged, when the
    // molecule is too large for it. Safe to call from several threads (the
    // calls take turns: CoordGen keeps its ring templates in one static),
    // and the same molecule is laid out the same whatever was laid out
    // before (CoordGenHeap).
    static bool coordGen(RDKit::RWMol& mol);
};

} // namespace Talvo
