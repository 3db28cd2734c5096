#pragma once

// Lays out a molecule by what a reader sees (LayoutChoice): the depictor's
// layout, tidied where that leaves it no less clear (LayoutTidying). Where
// that is not clean, the depictor's layout after its search over flips and
// CoordGen's (each tidied the same way) are tried, and the clearest is kept,
// the first where none is clearer; where the one kept still draws a stated
// ring geometry the other way round, a ring drawn to keep it
// (StatedRingLayout) is tried last.

#include "Layout/LayoutChoice.h"

namespace RDKit {
class RWMol;
} // namespace RDKit

namespace Talvo {

class ClearestLayout
{
public:
    // Lays out the molecule in its conformer; true when CoordGen's layout
    // was kept. `searched` tells whether the depictor's first layout was not
    // clean and other layouts were computed.
    static bool layOut(RDKit::RWMol& mol, bool& searched);

private:
    // The depictor's layout after its own search: it flips the parts about
    // their rotatable bonds in a fixed number of samples (a fixed seed: the
    // same layout every time) and keeps the least crowded. Its first layout
    // depends on small things of the input (which hydrogens were written),
    // so the search finds what it gives for other inputs of the same
    // structure. False, with the molecule's layout not to be used, where
    // nothing turns (the search draws its flips from the rotatable bonds)
    // or the search fails.
    static bool depictedWithFlips(RDKit::RWMol& mol);
    // Keeps the layout of `other` in place of the molecule's when it is
    // clearer.
    static void keepWhereClearer(RDKit::RWMol& mol, LayoutChoice::Clarity& kept,
        const RDKit::RWMol& other, const LayoutChoice::Clarity& clarity);
    // The layout that layOut makes on a copy of the molecule, tidied, in
    // place of the molecule's where it is clearer; true when it was kept.
    static bool layoutWhereClearer(
        RDKit::RWMol& mol, LayoutChoice::Clarity& kept, bool (*layOut)(RDKit::RWMol&));
};

} // namespace Talvo
