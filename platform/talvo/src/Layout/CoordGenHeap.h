#pragma once

#include <cstddef>

namespace Talvo {

// A heap of its own for each CoordGen layout, so that a molecule's layout is
// the same whatever was laid out before it.
//
// CoordGen keeps its atoms, bonds, rings and fragments in sets and maps
// ordered by their addresses and settles ties between equally good choices
// in that order. On the process heap those addresses depend on everything
// allocated and freed before, so one molecule came out one way alone and
// another way after a second one. While a Scope lives, the allocations of
// CoordGen's library come from a heap that starts empty at every call:
// objects lie in the order they are made, and the layout depends on the
// molecule alone.
//
// The heap is given to CoordGen's library only, by pointing the library's
// imports of operator new and delete at it. Memory of the heap that reaches
// a delete elsewhere (a container grown in the library and freed by the
// runtime's copy of the same code) is recognised and left alone: the C++
// runtime's import of free is pointed at the same check. Where the library
// or the runtime is not found as expected (another allocator in place of
// the C library's, as a sanitizer's), nothing is changed and layouts use
// the process heap.
class CoordGenHeap
{
public:
    // Whether layouts get a heap of their own (the imports could be pointed).
    static bool available();

    // While it lives, CoordGen's allocations on this thread come from the
    // heap, from its start. One Scope at a time in the process: calls to
    // CoordGen take turns. CoordGen's ring templates are read into a part
    // of the heap that is kept, at the first Scope.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Memory of the heap, for an object that CoordGen's library deletes
    // (the molecule handed to it), null when there is no heap. Only inside
    // a Scope.
    static void* allocate(std::size_t size);
};

} // namespace Talvo
