#pragma once
#include "NexaBase/ModuleInfo.h"

namespace NexaBase {

class Command;
namespace Logging {
class Logger;
}

// A module of the core library: created through its exports, initialised,
// possibly run, then told to exit and destroyed.
class Module
{
public:
    explicit Module(const ModuleInfo& info);
    virtual ~Module();
    virtual void init();
    // The default run does no work and succeeds.
    virtual int run(Command& command);
    virtual void exit();

    const ModuleInfo& info() const { return mInfo; }
    // The module's logger, "talvo.<name>".
    Logging::Logger& logger() const;

private:
    ModuleInfo mInfo;
    Logging::Logger* mLogger;
};

} // namespace NexaBase
