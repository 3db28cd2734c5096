/*
 * Names the boost shared pointer through which callers hold a Source.
 */
#pragma once

#include <boost/shared_ptr.hpp>

namespace Talvo {

class Source;
// A boost pointer, which matches Source's boost enable_shared_from_this base.
typedef boost::shared_ptr<Source> SharedSource;

} // namespace Talvo
