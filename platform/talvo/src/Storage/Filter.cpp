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

// A source runs a filter here, beside the filter's own run, so that the
// source includes no filter.
void Source::applyFilter(Storage::Filter& filter)
{
    SharedSource self;
    bool owned = true;
    try {
        self = shared_from_this();
    } catch (const boost::bad_weak_ptr&) {
        // A source that no shared pointer holds: hand the filter a
        // non-owning pointer for the time of the run only.
        self = SharedSource(this, [](Source*) {});
        owned = false;
    }
    filter.setSource(self);
    try {
        filter.exec();
    } catch (...) {
        if (!owned)
            filter.setSource(SharedSource());
        throw;
    }
    if (!owned)
        filter.setSource(SharedSource());
}

} // namespace Talvo
