#pragma once

// The molecule that makes subgraph matching pathological, shared by the
// match bound tests and the hostile input benchmark.

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

#include <memory>

namespace CSRMLTest {

// 27 x 37 = 999 carbons, each bonded to its neighbours in the grid, and
// optionally a methanol beside it: chains of carbon run through the grid in
// numbers that grow exponentially with their length, and the methanol puts
// every atom class a query may need in the molecule.
inline std::unique_ptr<RDKit::ROMol> carbonGrid(bool withMethanol)
{
    const unsigned rows = 27, columns = 37;
    auto mol = std::make_unique<RDKit::RWMol>();
    for (unsigned i = 0; i < rows * columns; ++i)
        mol->addAtom(new RDKit::Atom(6), false, true);
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned c = 0; c < columns; ++c) {
            const unsigned i = r * columns + c;
            if (c + 1 < columns)
                mol->addBond(i, i + 1, RDKit::Bond::SINGLE);
            if (r + 1 < rows)
                mol->addBond(i, i + columns, RDKit::Bond::SINGLE);
        }
    if (withMethanol) {
        const unsigned c = mol->addAtom(new RDKit::Atom(6), false, true);
        const unsigned o = mol->addAtom(new RDKit::Atom(8), false, true);
        mol->addBond(c, o, RDKit::Bond::SINGLE);
    }
    RDKit::MolOps::sanitizeMol(*mol);
    return mol;
}

} // namespace CSRMLTest
