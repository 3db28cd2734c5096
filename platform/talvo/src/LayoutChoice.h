#pragma once

namespace RDKit {
class ROMol;
class RWMol;
} // namespace RDKit

namespace Talvo {

// Chooses between two computed 2D layouts of one molecule: the depictor's
// own and CoordGen's. The depictor's layout is the familiar one and is kept
// unless it puts two atoms closer than half a bond length or draws a stated
// double-bond geometry (the cis/trans stereo of the molecule's bonds, with
// their stereo atoms) the other way round; CoordGen lays out crowded cages
// and fused systems more openly and keeps trans double bonds in rings of
// nine and more atoms.
class LayoutChoice
{
public:
    // What a layout shows clearly.
    struct Clarity
    {
        double closest = 0.0; // closest pair of atoms, in bond lengths
        unsigned lost = 0; // stated double-bond geometries not drawn as stated

        // Whether another layout is worth trying.
        bool wanting() const;
        // Whether this layout is clearer than the other: no atoms on one
        // another first, then fewer geometries lost, then atoms further
        // apart while closer than half a bond.
        bool clearerThan(const Clarity& other) const;
    };

    // Clarity of the molecule's first conformer.
    static Clarity clarity(const RDKit::ROMol& mol);

    // Lays the molecule out with CoordGen in place of its conformer, at the
    // depictor's bond length. False, with the molecule unchanged, when the
    // molecule is too large for it. Safe to call from several threads (the
    // calls take turns: CoordGen keeps its ring templates in one static).
    static bool coordGen(RDKit::RWMol& mol);
};

} // namespace Talvo
