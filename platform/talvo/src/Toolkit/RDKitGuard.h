#pragma once

// RDKit reports failures with its own exceptions (and plain standard ones);
// none of them may leave the library. guardRDKit runs a piece of work and
// turns every exception that is not of the NexaBase family into a
// NexaBase::RuntimeException carrying the original text, cut where it is
// long (a failed allocation too: a counts line of a bad record can ask for
// any size).

#include <NexaBase/ExceptionBase.h>
#include <NexaBase/QuotedText.h>
#include <NexaBase/RuntimeException.h>

#include <cstddef>
#include <exception>
#include <string>

namespace Talvo {

// Characters shown of RDKit's own account of a failure.
constexpr std::size_t RDKitAccountAtMost = 300;

template<class F>
void guardRDKit(F&& work)
{
    try {
        work();
    } catch (const NexaBase::ExceptionBase&) {
        throw;
    } catch (const std::exception& e) {
        // RDKit's account may quote a line of the record, of any length.
        throw NexaBase::RuntimeException(
            "RDKit: " + NexaBase::QuotedText::excerpt(e.what(), RDKitAccountAtMost));
    }
}

} // namespace Talvo
