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
    static void computePositions(Compound& compound);
};

} // namespace Talvo
