#pragma once

// The one start-up of the Xerces-C platform for the whole process. Every
// library that parses or writes XML calls it before its first use of Xerces.
// The platform is initialised once and stays up until the process ends: DOM
// documents may be held in statics of any library, and a terminate at exit
// would pull the platform from under them.

namespace NexaBase {

// Initialises Xerces-C on the first call; later calls, from any thread, do
// nothing.
void ensureXercesInitialised();

} // namespace NexaBase
