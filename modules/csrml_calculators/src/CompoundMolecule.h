#pragma once

#include <memory>

namespace RDKit {
class RWMol;
}

namespace Talvo {

class Compound;

// A compound as an RDKit molecule for subgraph matching: the same atoms in
// the same order (hydrogens included), each bond with its order or as
// aromatic, and the compound's own aromaticity. Atom index i of the
// molecule is atom index i of the compound.
class CompoundMolecule
{
public:
    static std::unique_ptr<RDKit::RWMol> build(const Compound& compound);
};

} // namespace Talvo
