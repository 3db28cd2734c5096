#pragma once

#include "Layout/LayoutChoice.h"

namespace RDKit {
class ROMol;
}

namespace Talvo {

// Evens out a computed 2D layout as springs would: every bond pulled to the
// median bond's length (a bond to a metal keeps its own up to twice
// that), the angles at each
// atom kept by springs between its neighbours, and atoms closer than a bond
// to another atom, or than half a bond to a bond they are not part of,
// pushed apart. It draws a cage squashed flat with even bonds and moves
// atoms off one another; the result is kept only where it leaves the
// layout clearer (LayoutChoice).
class LayoutRelax
{
public:
    // Works on the molecule's first conformer (of at most 200 atoms), whose
    // clarity is given: whether the layout was changed, and then its
    // clarity.
    static bool relax(RDKit::ROMol& mol, LayoutChoice::Clarity& clarity);
};

} // namespace Talvo
