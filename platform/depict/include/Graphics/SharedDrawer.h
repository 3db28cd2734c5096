#pragma once

#include <boost/shared_ptr.hpp>

namespace Graphics {

class Component;
// The drawer of a grid: the root of its component tree.
typedef boost::shared_ptr<Component> SharedDrawer;

} // namespace Graphics
