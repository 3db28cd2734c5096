/*
 * Keeps RecordIdSet's sorted array. Lookups use binary search, and insert and merge append cheaply
 * when the new ids all come after the last one.
 */
#include "model/RecordIdSet.h"

#include <algorithm>
#include <iterator>

RecordIdSet::size_type RecordIdSet::count(unsigned int id) const
{
    return std::binary_search(mIds.begin(), mIds.end(), id) ? 1 : 0;
}

void RecordIdSet::insert(unsigned int id)
{
    // Ids that arrive in ascending order are appended in constant time.
    if (mIds.empty() || mIds.back() < id) {
        mIds.push_back(id);
        return;
    }
    const auto place = std::lower_bound(mIds.begin(), mIds.end(), id);
    // back() is not below id here, so lower_bound finds the id itself or a greater one, never end.
    if (*place != id)
        mIds.insert(place, id);
}

void RecordIdSet::merge(const RecordIdSet& other)
{
    if (other.empty())
        return;
    // The other set's ids all follow ours, e.g. {1,3} merged with {5,8}, so they are appended
    // without a union.
    if (empty() || mIds.back() < other.mIds.front()) {
        mIds.insert(mIds.end(), other.mIds.begin(), other.mIds.end());
        return;
    }
    std::vector<unsigned int> both;
    both.reserve(mIds.size() + other.mIds.size());
    std::set_union(
        mIds.begin(), mIds.end(), other.mIds.begin(), other.mIds.end(), std::back_inserter(both));
    mIds.swap(both);
}

bool RecordIdSet::operator==(const std::set<unsigned int>& other) const
{
    return mIds.size() == other.size() && std::equal(mIds.begin(), mIds.end(), other.begin());
}
