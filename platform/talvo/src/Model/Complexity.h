#pragma once

#include <utility>
#include <vector>

namespace Talvo {

// The graph the complexity index is computed over: the atomic numbers of a
// structure's heavy atoms, and for each of them its bonds to other heavy
// atoms as (neighbour, order), an aromatic bond counting 1.5.
struct HeavyAtomGraph
{
    std::vector<int> atomicNumbers;
    std::vector<std::vector<std::pair<int, double>>> bonds;
};

// Bertz's molecular complexity index C_T (S. H. Bertz, J. Am. Chem. Soc.
// 1981, 103, 3599), over the heavy atoms, in the common form with atom
// symmetry classes from bond-order weighted distances: benzene gives about
// 71.96, drug-like molecules several hundred.
double bertzComplexity(const HeavyAtomGraph& graph);

} // namespace Talvo
