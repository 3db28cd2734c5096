#pragma once

namespace RDKit {
class ROMol;
}

namespace Talvo {

// Turns a computed 2D layout so that its longest extent runs along x, the
// wider side of a cell's drawing area (a cell's name takes its lines below
// the drawing). A long layout (a polyene, a fatty acid) is turned until its
// longest extent runs along x; a rounder one keeps the depictor's
// orientation.
// The turn is a rotation (a mirror image would invert the drawn centres),
// by a multiple of 30 degrees where that serves nearly as well, which keeps
// ring bonds on the depictor's directions.
class LayoutTurn
{
public:
    // Works on the molecule's first conformer.
    static void alongWidth(RDKit::ROMol& mol);
};

} // namespace Talvo
