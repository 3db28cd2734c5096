#pragma once

// The smallest set of smallest rings of a molecule, found one ring system at
// a time where finding them in the whole molecule at once would be slow.
//
// RDKit's ring finding walks the whole connected molecule from every ring it
// looks for, so that a chain of many small rings (a polymer of 10,000
// benzene rings) takes time that grows about as the cube of its rings. The
// smallest set of smallest rings of a molecule is the union of those of its
// ring systems, and each ring system is searched on its own here. A
// molecule that RDKit answers quickly keeps RDKit's own answer, ring for
// ring and in its order.

namespace RDKit {
class ROMol;
} // namespace RDKit

namespace Talvo {

class RingPerception
{
public:
    // Finds the rings and stores them in the molecule's ring information
    // (replacing what it held), as MolOps::findSSSR does; sanitizing,
    // Kekule assignment and aromaticity then use them. Bonds of order zero
    // are on no ring. Throws RDKit's exceptions.
    static void findRings(const RDKit::ROMol& mol);
    // Whether RDKit's ring finding over the whole molecule is cheap: about
    // rings times atoms of work.
    static bool wholeIsCheap(const RDKit::ROMol& mol);
};

} // namespace Talvo
