/*
 * Gives bounds-checked access to groups stored by value, plus printing. The const overload reuses
 * the non-const check, and printing joins the groups with no separator, e.g. "(0 1)(2)".
 */
#include <Talvo/GroupContainer.h>

#include <NexaBase/OutOfBoundException.h>

#include <ostream>

namespace Talvo {

Group& GroupContainer::operator[](unsigned index)
{
    if (index >= mGroups.size())
        throw NexaBase::OutOfBoundException(
            static_cast<long>(mGroups.size()), index, "No such group.");
    return mGroups[index];
}

const Group& GroupContainer::operator[](unsigned index) const
{
    // Casting away const only reaches the shared bounds check. The result goes back as a const
    // reference.
    return const_cast<GroupContainer&>(*this)[index];
}

std::ostream& operator<<(std::ostream& out, const GroupContainer& groups)
{
    for (const Group& g : groups)
        out << g;
    return out;
}

} // namespace Talvo
