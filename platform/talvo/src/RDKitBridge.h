#pragma once

// RDKit work on a compound that already exists: ring and aromaticity
// perception for compounds built by hand, and 2D positions for compounds
// whose file had none.

#include <memory>

namespace RDKit {
class RWMol;
}

namespace Talvo {

class Compound;

class RDKitBridge
{
public:
    // The compound as an RDKit molecule with the Kekule orders; hydrogens
    // the compound leaves out are implicit there.
    static std::unique_ptr<RDKit::RWMol> toRWMol(const Compound& compound);
    static void perceive(Compound& compound);
    static void computePositions(Compound& compound);
};

} // namespace Talvo
