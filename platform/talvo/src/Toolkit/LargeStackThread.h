#pragma once

// Runs a piece of work on a thread of its own whose stack is large enough
// for RDKit's recursive graph walks (ring finding, fused ring systems) over
// the largest records the library reads: their depth grows with the atom
// count, past what the stack of an ordinary thread holds at some 25,000
// atoms. Only the pages the work touches become resident; the stack is
// returned when the thread ends.

#include <cstddef>
#include <functional>

namespace Talvo {

class LargeStackThread
{
public:
    static constexpr std::size_t StackBytes = std::size_t(256) << 20;
    // Records with more atoms than this are built on a large stack; smaller
    // ones stay on the calling thread, whatever its stack.
    static constexpr std::size_t AtomsOnCallingThread = 1000;

    // Runs work on a new thread with a stack of StackBytes and waits for it.
    // An exception thrown by work is thrown again here. Throws
    // NexaBase::RuntimeException when no such thread can be started.
    static void run(const std::function<void()>& work);
};

} // namespace Talvo
