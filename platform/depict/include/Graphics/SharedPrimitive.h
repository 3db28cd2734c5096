/*
 * Shared-ownership handle to a Primitive, declared without its definition.
 */
#pragma once

#include <boost/shared_ptr.hpp>

namespace Graphics {

class Primitive;
typedef boost::shared_ptr<Primitive> SharedPrimitive;

} // namespace Graphics
