#pragma once

// The steps after a layout is made: parts piled up on each other are moved
// apart, bridges drawn on one another unfolded, linear centres straightened,
// a ring closed by a long line bent round; kept only where they leave the
// layout no less clear (LayoutChoice).

#include "Layout/LayoutChoice.h"

namespace RDKit {
class Conformer;
class ROMol;
} // namespace RDKit

namespace Talvo {

class LayoutTidying
{
public:
    // Tidies the molecule's layout where that leaves it no less clear, then,
    // where the layout kept still hides atoms (a bridge laid over the others)
    // or keeps bonds more than 3 times unequal (a cage drawn flat), evens it
    // out (LayoutRelax); gives the clarity of the layout kept.
    static LayoutChoice::Clarity tidiedWhereClearer(RDKit::ROMol& mol);
    // Puts the positions of `from` into the molecule's conformer.
    static void setPositions(RDKit::ROMol& mol, const RDKit::Conformer& from);

private:
    static void tidy(RDKit::ROMol& mol);
};

} // namespace Talvo
