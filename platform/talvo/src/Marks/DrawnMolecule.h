#pragma once

// The shown atoms of a drawing as an RDKit molecule at the drawn positions:
// hidden hydrogens become hydrogen counts of their neighbours,
// configurations are carried over with an implicit hydrogen as the last
// neighbour. Its rings are found and its aromaticity set, so that symmetry
// (which centres and double bonds are real) is judged on the aromatic form,
// as for the record itself.

#include <Talvo/StereoMark.h>

#include <GraphMol/RWMol.h>

#include <memory>
#include <vector>

namespace Talvo {

class Compound;

class DrawnMolecule
{
public:
    std::unique_ptr<RDKit::RWMol> mol;
    std::vector<int> newIndex; // compound atom -> molecule atom, -1 when hidden
    std::vector<unsigned> oldIndex; // molecule atom -> compound atom
    std::vector<int> oldBond; // molecule bond -> compound bond

    // hidden[i] is 1 for a hydrogen the drawing hides.
    static DrawnMolecule of(const Compound& compound, const std::vector<char>& hidden);
};

} // namespace Talvo
