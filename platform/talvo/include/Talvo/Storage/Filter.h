#pragma once

#include <Talvo/SharedSource.h>

namespace Talvo {
namespace Storage {

// A record filter. Source::applyFilter sets the source and runs exec():
// exec() asks apply(id) for every record id of the source, in the source's
// order, and installs exactly the ids it kept as the source's filtered view.
class Filter
{
public:
    Filter();
    virtual ~Filter();
    virtual void exec();
    // True keeps the record.
    virtual bool apply(unsigned int id) = 0;

    const SharedSource& source() const { return mSource; }
    void setSource(SharedSource source) { mSource = std::move(source); }

protected:
    SharedSource mSource;
};

} // namespace Storage
} // namespace Talvo
