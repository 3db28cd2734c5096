#pragma once

// RDKit reports failures with its own exceptions (and plain standard ones);
// none of them may leave the library. guardRDKit runs a piece of work and
// turns every exception that is not of the NexaBase family into a
// NexaBase::RuntimeException carrying the original text (a failed
// allocation too: a counts line of a bad record can ask for any size).

#include <NexaBase/ExceptionBase.h>
#include <NexaBase/RuntimeException.h>

#include <exception>
#include <string>

namespace Talvo {

template<class F>
void guardRDKit(F&& work)
{
    try {
        work();
    } catch (const NexaBase::ExceptionBase&) {
        throw;
    } catch (const std::exception& e) {
        throw NexaBase::RuntimeException(std::string("RDKit: ") + e.what());
    }
}

} // namespace Talvo
