#pragma once

#include <cstddef>
#include <initializer_list>
#include <set>
#include <vector>

// A set of record ids in ascending order, kept as one sorted array: four
// bytes an id, so that a selection of millions of subgraphs (select all at
// the subgraph bound) and its copies in the drawing components take some
// megabytes, not the hundreds that a node per id would. Ids added in
// ascending order (as every walk over a source's records adds them) are
// appended; an id added out of order is put in its place.
class RecordIdSet
{
public:
    using value_type = unsigned int;
    using size_type = std::size_t;
    using const_iterator = std::vector<unsigned int>::const_iterator;
    using iterator = const_iterator;

    RecordIdSet() = default;
    RecordIdSet(std::initializer_list<unsigned int> ids) : RecordIdSet(ids.begin(), ids.end()) { }
    template<class Iterator>
    RecordIdSet(Iterator first, Iterator last)
    {
        insert(first, last);
    }

    const_iterator begin() const { return mIds.begin(); }
    const_iterator end() const { return mIds.end(); }
    size_type size() const { return mIds.size(); }
    bool empty() const { return mIds.empty(); }
    void clear() { mIds.clear(); }
    // Room for that many ids, so that a walk that adds them does not copy
    // the array as it grows.
    void reserve(size_type count) { mIds.reserve(count); }
    // Gives back the room that the ids do not use.
    void shrinkToFit() { mIds.shrink_to_fit(); }

    // 1 when the id is in the set, else 0.
    size_type count(unsigned int id) const;
    void insert(unsigned int id);
    template<class Iterator>
    void insert(Iterator first, Iterator last)
    {
        for (; first != last; ++first)
            insert(*first);
    }
    // Adds every id of the other set.
    void merge(const RecordIdSet& other);

    bool operator==(const RecordIdSet& other) const { return mIds == other.mIds; }
    bool operator!=(const RecordIdSet& other) const { return mIds != other.mIds; }
    bool operator==(const std::set<unsigned int>& other) const;
    bool operator!=(const std::set<unsigned int>& other) const { return !(*this == other); }

private:
    std::vector<unsigned int> mIds;
};

inline bool operator==(const std::set<unsigned int>& ids, const RecordIdSet& set)
{
    return set == ids;
}
inline bool operator!=(const std::set<unsigned int>& ids, const RecordIdSet& set)
{
    return set != ids;
}
