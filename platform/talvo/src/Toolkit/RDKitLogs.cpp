#include "Toolkit/RDKitLogs.h"

#include <RDGeneral/RDLog.h>

namespace Talvo {

namespace {

struct SilencedLogs
{
    SilencedLogs()
    {
        // Disables the three RDKit log channels once.
        boost::logging::disable_logs("rdApp.error");
        boost::logging::disable_logs("rdApp.warning");
        boost::logging::disable_logs("rdApp.info");
    }
};

} // namespace

void RDKitLogs::silence()
{
    // A function-local static is initialised exactly once even when several threads call at once.
    static const SilencedLogs silenced;
    (void)silenced;
}

} // namespace Talvo
