/*
 * Builds a compound primitive whose index starts at zero.
 */
#include <Graphics/CompoundPrimitive.h>

namespace Graphics {

CompoundPrimitive::CompoundPrimitive() : index(0) { }
CompoundPrimitive::~CompoundPrimitive() { }

} // namespace Graphics
