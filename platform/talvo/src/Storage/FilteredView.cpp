/*
 * Maps positions of shown records to ids and back: unfiltered, a position is its id; filtered, it
 * indexes the kept ids.
 */
#include "Storage/FilteredView.h"

#include <algorithm>

namespace Talvo {

unsigned FilteredView::size(unsigned total) const
{
    return mFiltered ? static_cast<unsigned>(mIds.size()) : total;
}

bool FilteredView::toURId(unsigned position, unsigned total, URId& id) const
{
    if (mFiltered) {
        if (position >= mIds.size())
            return false;
        id = mIds[position];
        return true;
    }
    if (position >= total)
        return false;
    id = position;
    return true;
}

bool FilteredView::toPosition(URId id, unsigned total, unsigned& position) const
{
    if (id >= total)
        return false;
    if (!mFiltered) {
        position = id;
        return true;
    }
    // A linear search, since the kept ids need not be sorted.
    auto it = std::find(mIds.begin(), mIds.end(), id);
    if (it == mIds.end())
        return false;
    position = static_cast<unsigned>(it - mIds.begin());
    return true;
}

void FilteredView::show(const std::vector<URId>& ids, unsigned total)
{
    mIds.clear();
    mIds.reserve(ids.size());
    for (URId id : ids)
        if (id < total)
            mIds.push_back(id);
    mFiltered = true;
}

void FilteredView::clear()
{
    mIds.clear();
    mFiltered = false;
}

} // namespace Talvo
