#pragma once

// 2D positions for a compound whose file had none: the compound's skeleton
// laid out by what a reader sees (ClearestLayout), with the record's stated
// double-bond geometry, then its added hydrogens placed around their atoms
// (AddedHydrogens).

#include <memory>
#include <vector>

namespace RDKit {
class Conformer;
class RWMol;
} // namespace RDKit

namespace Talvo {

class Compound;

class CompoundLayout
{
public:
    // Lays out the compound's atoms in 2D; true when CoordGen's layout was
    // kept in place of the depictor's, which hid atoms, crossed bonds, lost
    // a stated double-bond geometry or drew bonds of unequal length, and
    // CoordGen's was clearer (LayoutChoice). `searched`, when given, tells
    // whether the depictor's first layout was not clean and other layouts
    // were computed.
    static bool computePositions(Compound& compound, bool* searched = nullptr);

private:
    // The steps of computePositions: the molecule laid out without the
    // added hydrogens, and the laid-out atoms' positions taken from its
    // layout.
    static std::unique_ptr<RDKit::RWMol> skeleton(
        const Compound& compound, const std::vector<char>& added, bool anyAdded);
    static void takePositions(
        const RDKit::Conformer& layout, const std::vector<unsigned>& laidOut, Compound& compound);
};

} // namespace Talvo
