#pragma once

namespace Talvo {

class Compound;

// Bertz's molecular complexity index C_T (S. H. Bertz, J. Am. Chem. Soc.
// 1981, 103, 3599), over the heavy atoms, in the common form with atom
// symmetry classes from bond-order weighted distances: benzene gives about
// 71.96, drug-like molecules several hundred.
double bertzComplexity(const Compound& compound);

} // namespace Talvo
