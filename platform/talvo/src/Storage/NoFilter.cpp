/*
 * Its run shows every record of its source again, when it has a source.
 */
#include <Talvo/Storage/NoFilter.h>

#include <Talvo/Source.h>

namespace Talvo {
namespace Storage {

NoFilter::~NoFilter() { }

void NoFilter::exec()
{
    if (mSource)
        mSource->clearFilteredView();
}

} // namespace Storage
} // namespace Talvo
