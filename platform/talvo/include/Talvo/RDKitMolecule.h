#pragma once

#include <memory>

namespace RDKit {
class RWMol;
}

namespace Talvo {

class Compound;

// A compound as an RDKit molecule: atom i of the molecule is atom i of the
// compound, bond j its bond j. The two uses of such a molecule want
// different ones:
//
// - ForPerception: the compound's rings and aromaticity are not known yet
//   and RDKit is to find them, so the molecule is what the file says: each
//   bond with its Kekule order, each atom with its charge, isotope and
//   unpaired electrons, and hydrogens that a hand-built compound leaves out
//   implicit, filled in by RDKit's valence model.
// - ForMatching: a subgraph query is matched against the compound as it
//   is, so the molecule takes the compound's own perception and nothing
//   more: no implicit hydrogen (every hydrogen of a read compound is an
//   atom of it, and an atom's degree counts them), aromatic bonds as
//   aromatic (the compound's aromaticity, computed once, not RDKit's again)
//   and the others with their order. Charges, isotopes and unpaired
//   electrons are left out: the queries test elements, degrees,
//   aromaticity and bond orders only.
//
// ForMatching reads the compound's aromaticity properties, which runs its
// perception on first use; ForPerception reads no property, so that the
// perception itself can use it.
class RDKitMolecule
{
public:
    enum Use { ForPerception, ForMatching };

    static std::unique_ptr<RDKit::RWMol> build(const Compound& compound, Use use);
};

} // namespace Talvo
