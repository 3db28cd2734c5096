/*
 * Primitives start unselected; the destructors of Primitive and its Data do nothing.
 */
#include <Graphics/Primitive.h>

namespace Graphics {

Primitive::Data::~Data() { }

Primitive::Primitive() : selected(false) { }
Primitive::~Primitive() { }

} // namespace Graphics
