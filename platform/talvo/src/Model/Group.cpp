/*
 * Gives indexed access, membership tests and printing over a group's list of atom pointers.
 * Indexing checks bounds and throws, and membership compares addresses.
 */
#include <Talvo/Group.h>

#include <Talvo/Atom.h>

#include <NexaBase/OutOfBoundException.h>

#include <algorithm>
#include <ostream>

namespace Talvo {

Atom& Group::operator[](unsigned index) const
{
    if (index >= mAtoms.size())
        throw NexaBase::OutOfBoundException(
            static_cast<long>(mAtoms.size()), index, "No such atom in the group.");
    return *mAtoms[index];
}

bool Group::contains(const Atom& atom) const
{
    // Compares addresses, so a distinct Atom object with equal contents does not count as
    // contained.
    return std::find(mAtoms.begin(), mAtoms.end(), &atom) != mAtoms.end();
}

std::ostream& operator<<(std::ostream& out, const Group& group)
{
    // Prints atom indices in parentheses, separated by spaces, e.g. "(0 3 5)". An empty group
    // prints "()".
    out << '(';
    bool first = true;
    for (const Atom* a : group) {
        if (!first)
            out << ' ';
        out << a->index();
        first = false;
    }
    return out << ')';
}

} // namespace Talvo
