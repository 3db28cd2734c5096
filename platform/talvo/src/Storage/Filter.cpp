#include <Talvo/Storage/Filter.h>

#include <Talvo/Source.h>

#include <NexaBase/RuntimeException.h>

namespace Talvo {
namespace Storage {

Filter::Filter() { }

Filter::~Filter() { }

void Filter::exec()
{
    if (!mSource)
        throw NexaBase::RuntimeException("A filter ran without a source");
    std::vector<URId> kept;
    for (URId id : mSource->allURIds())
        if (apply(id))
            kept.push_back(id);
    mSource->setFilteredView(kept);
}

} // namespace Storage
} // namespace Talvo
