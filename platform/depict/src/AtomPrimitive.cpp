/*
 * Defaults an atom to element 6 with every count and charge zero.
 */
#include <Graphics/AtomPrimitive.h>

namespace Graphics {

AtomPrimitive::AtomPrimitive()
    : index(0), element(6), charge(0), isotope(0), implicitHydrogens(0), radicalElectrons(0)
{ }
AtomPrimitive::~AtomPrimitive() { }

} // namespace Graphics
