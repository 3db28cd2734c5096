#ifndef GRAPHICS_SHAREDPRIMITIVE_H
#define GRAPHICS_SHAREDPRIMITIVE_H

#include <boost/shared_ptr.hpp>

namespace Graphics {

class Primitive;
typedef boost::shared_ptr<Primitive> SharedPrimitive;

} // namespace Graphics

#endif
