#pragma once

// RDKit work on a compound that already exists: ring and aromaticity
// perception for compounds built by hand, and 2D positions for compounds
// whose file had none.

namespace Talvo {

class Compound;

class RDKitBridge
{
public:
    static void perceive(Compound& compound);
    // Lays out the compound's atoms in 2D; true when CoordGen's layout was
    // kept in place of the depictor's, which crowded atoms or lost a stated
    // double-bond geometry.
    static bool computePositions(Compound& compound);
};

} // namespace Talvo
