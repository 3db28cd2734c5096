#pragma once

// Which records a source shows, and in what order: all of them in id order,
// or the ids a filter kept. Positions count the records shown. The
// source's lock guards it; `total` is the number of records the source
// holds.

#include <Talvo/URId.h>

#include <vector>

namespace Talvo {

class FilteredView
{
public:
    bool filtered() const { return mFiltered; }
    // How many records are shown.
    unsigned size(unsigned total) const;
    // The id shown at a position; false when none is shown there.
    bool toURId(unsigned position, unsigned total, URId& id) const;
    // The position an id is shown at; false when it is not shown.
    bool toPosition(URId id, unsigned total, unsigned& position) const;
    // Shows the given ids in their order; ids from total on are dropped.
    void show(const std::vector<URId>& ids, unsigned total);
    // Shows every record again.
    void clear();

private:
    bool mFiltered = false;
    std::vector<URId> mIds;
};

} // namespace Talvo
