#pragma once

#include <vector>

namespace Talvo {

class Atom;
class SigmaSys;

// Forward iterator over the atoms or bonds of a compound or a group. The
// begin/end functions of Compound and Group hand out heap iterators that the
// caller deletes; iterators are also plain copyable values.
//
//   Talvo::AtomIterator* it = compound.beginAtom();
//   Talvo::AtomIterator* end = compound.endAtom();
//   for (; *it != *end; ++*it) { Talvo::Atom& a = **it; ... }
//   delete it; delete end;
template<class T>
class ObjIterator
{
public:
    typedef typename std::vector<T*>::const_iterator Base;

    ObjIterator() { }
    explicit ObjIterator(Base it) : mIt(it) { }

    bool operator==(const ObjIterator& o) const { return mIt == o.mIt; }
    bool operator!=(const ObjIterator& o) const { return mIt != o.mIt; }
    T& operator*() const { return **mIt; }
    T* operator->() const { return *mIt; }
    ObjIterator& operator++()
    {
        ++mIt;
        return *this;
    }

    // The same operations by name.
    bool isEqual(const ObjIterator& o) const { return mIt == o.mIt; }
    T& current() const { return **mIt; }
    void next() { ++mIt; }

private:
    Base mIt;
};

typedef ObjIterator<Atom> AtomIterator;
typedef ObjIterator<SigmaSys> SigmaSysIterator;

} // namespace Talvo
