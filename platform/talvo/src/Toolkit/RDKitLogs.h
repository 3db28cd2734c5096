#pragma once

// RDKit writes its complaints about unreadable records to the error stream;
// the library reports them through its own exceptions instead.

namespace Talvo {

class RDKitLogs
{
public:
    // Turns RDKit's error, warning and info logs off for the whole process,
    // the first time it is called; later calls do nothing. May be called
    // from several threads at once.
    static void silence();
};

} // namespace Talvo
