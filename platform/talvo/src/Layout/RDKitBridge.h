#pragma once

// RDKit work on a compound that already exists: ring and aromaticity
// perception for compounds built by hand, and 2D positions for compounds
// whose file had none.

#include <memory>
#include <vector>

namespace RDKit {
class Conformer;
class RWMol;
} // namespace RDKit

namespace Talvo {

class Compound;

class RDKitBridge
{
public:
    static void perceive(Compound& compound);
    // Lays out the compound's atoms in 2D; true when CoordGen's layout was
    // kept in place of the depictor's, which hid atoms, crossed bonds, lost
    // a stated double-bond geometry or drew bonds of unequal length, and
    // CoordGen's was clearer (LayoutChoice). `searched`, when given, tells
    // whether the depictor's first layout was not clean and other layouts
    // were computed.
    static bool computePositions(Compound& compound, bool* searched = nullptr);

private:
    // The steps of computePositions: which hydrogens are placed after the
    // layout rather than laid out (1 per such atom), the molecule laid out
    // without them, the laid-out atoms' positions taken from its layout,
    // and the others placed around their atoms.
    static std::vector<char> addedHydrogens(const Compound& compound);
    static std::unique_ptr<RDKit::RWMol> skeleton(
        const Compound& compound, const std::vector<char>& added, bool anyAdded);
    static void takePositions(
        const RDKit::Conformer& layout, const std::vector<unsigned>& laidOut, Compound& compound);
    static void placeAddedHydrogens(
        Compound& compound, const std::vector<char>& added, const std::vector<unsigned>& laidOut);
};

} // namespace Talvo
