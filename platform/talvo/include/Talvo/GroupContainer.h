#pragma once

#include <Talvo/Group.h>

#include <iosfwd>
#include <vector>

namespace Talvo {

// A list of groups of one compound (rings, fragments, matches).
class GroupContainer
{
public:
    typedef std::vector<Group>::iterator iterator;
    typedef std::vector<Group>::const_iterator const_iterator;

    GroupContainer() { }

    unsigned size() const { return static_cast<unsigned>(mGroups.size()); }
    unsigned nGroup() const { return size(); }
    bool empty() const { return mGroups.empty(); }
    // Throws NexaBase::OutOfBoundException for an index not below size().
    Group& operator[](unsigned index);
    const Group& operator[](unsigned index) const;
    iterator begin() { return mGroups.begin(); }
    iterator end() { return mGroups.end(); }
    const_iterator begin() const { return mGroups.begin(); }
    const_iterator end() const { return mGroups.end(); }

    void add(Group group) { mGroups.push_back(std::move(group)); }
    void clear() { mGroups.clear(); }

    bool operator==(const GroupContainer& o) const { return mGroups == o.mGroups; }
    bool operator!=(const GroupContainer& o) const { return mGroups != o.mGroups; }

private:
    std::vector<Group> mGroups;
};

// Text form: the groups one after the other, "(0 1 2)(3 4)".
std::ostream& operator<<(std::ostream& out, const GroupContainer& groups);

} // namespace Talvo
