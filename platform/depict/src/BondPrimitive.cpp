/*
 * Defaults to a plain single bond from atom 0 to atom 0, side unknown.
 */
#include <Graphics/BondPrimitive.h>

namespace Graphics {

BondPrimitive::BondPrimitive()
    : index(0), first(0), second(0), type(Single), side(Unknown), stereo(Plain)
{ }
BondPrimitive::~BondPrimitive() { }

} // namespace Graphics
