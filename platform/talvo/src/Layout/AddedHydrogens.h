#pragma once

// The hydrogens a computed layout places around their atoms after the
// layout rather than lays out: the depictor lays out the given atoms only,
// since hydrogens added to them would count as real neighbours and bend or
// spread the skeleton.

#include <vector>

namespace Talvo {

class Compound;

class AddedHydrogens
{
public:
    // 1 for each atom placed after the layout: a plain hydrogen past the
    // given atoms, on one neighbour that is laid out itself; so is a plain
    // hydrogen of a record whose own positions are not drawn (the [H] of a
    // SMILES text, the hydrogens of a 3D file).
    static std::vector<char> of(const Compound& compound);
    // Each added hydrogen at bond length around its atom, away from the
    // atom's laid-out bonds and from the atoms placed so far; `laidOut`
    // holds the indices of the atoms that have their positions.
    static void place(
        Compound& compound, const std::vector<char>& added, const std::vector<unsigned>& laidOut);
};

} // namespace Talvo
