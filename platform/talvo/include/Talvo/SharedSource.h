#ifndef TALVO_SHAREDSOURCE_H
#define TALVO_SHAREDSOURCE_H

#include <boost/shared_ptr.hpp>

namespace Talvo {

class Source;
typedef boost::shared_ptr<Source> SharedSource;

} // namespace Talvo

#endif
