#pragma once

#include <Talvo/ObjIterator.h>

#include <iosfwd>
#include <vector>

namespace Talvo {

class Atom;

// An ordered set of atoms of one compound (a ring, a fragment, the
// neighbours of an atom, a matched subgraph). The group does not own its
// atoms; it is valid as long as their compound lives.
class Group
{
public:
    Group() { }
    explicit Group(std::vector<Atom*> atoms) : mAtoms(std::move(atoms)) { }

    unsigned nAtom() const { return static_cast<unsigned>(mAtoms.size()); }
    bool empty() const { return mAtoms.empty(); }
    // Heap iterators that the caller deletes.
    AtomIterator* beginAtom() const { return new AtomIterator(mAtoms.begin()); }
    AtomIterator* endAtom() const { return new AtomIterator(mAtoms.end()); }
    // For range loops: for (Talvo::Atom* a : group) ...
    std::vector<Atom*>::const_iterator begin() const { return mAtoms.begin(); }
    std::vector<Atom*>::const_iterator end() const { return mAtoms.end(); }
    const std::vector<Atom*>& atoms() const { return mAtoms; }
    // Throws NexaBase::OutOfBoundException for an index not below nAtom().
    Atom& operator[](unsigned index) const;

    bool contains(const Atom& atom) const;
    void addAtom(Atom& atom) { mAtoms.push_back(&atom); }
    void clear() { mAtoms.clear(); }

    // Same atoms in the same order.
    bool operator==(const Group& o) const { return mAtoms == o.mAtoms; }
    bool operator!=(const Group& o) const { return mAtoms != o.mAtoms; }

private:
    std::vector<Atom*> mAtoms;
};

// Text form: the atom indices between parentheses, "(0 1 2)".
std::ostream& operator<<(std::ostream& out, const Group& group);

} // namespace Talvo
