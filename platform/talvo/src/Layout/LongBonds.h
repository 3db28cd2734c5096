#pragma once

namespace RDKit {
class ROMol;
}

namespace Talvo {

// Shortens the long ring bonds of a computed 2D layout. A layout engine can
// lay a macrocycle of rigid parts (the benzene rings of a
// cycloparaphenylene, the sugars of a cyclodextrin) out as a chain and close
// the ring with one line across the drawing, which reads as a chain. Left
// without the long bond, such a ring falls into parts at the single links
// between them. The parts are then set round a circle as they are, each
// turned so that where the ring enters and leaves it lies on the circle,
// with every link and the long bond a bond's length long: a polygon of the
// parts' chords and the links. Every bond within a part keeps its length.
// The result is kept where it leaves the layout clearer (LayoutChoice).
class LongBonds
{
public:
    // Works on the molecule's first conformer; its rings must be perceived.
    static void shorten(RDKit::ROMol& mol);
};

} // namespace Talvo
