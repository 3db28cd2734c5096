#pragma once

#include <NexaBase/CppModule.h>
#include <NexaBase/ModuleExports.h>

#include <string>

class ZOF;

namespace NexaBase {
class Command;
namespace Logging {
class Logger;
}
} // namespace NexaBase

// The framework's module object: init creates the main window, run shows
// it and runs the event loop, exit deletes it.
class ZOFModule : public NexaBase::CppModule
{
public:
    explicit ZOFModule(const NexaBase::ModuleInfo& info);
    // The window is not deleted here: exit() does that.
    ~ZOFModule() override;

    void init() override;
    int run(NexaBase::Command& command) override;
    void exit() override;

    ZOF* window() const;

private:
    ZOF* mWindow;
};

// The framework module's logger.
NexaBase::Logging::Logger& zof_logger();
