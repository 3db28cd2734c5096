#pragma once

#include <NexaBase/CppModule.h>
#include <NexaBase/ModuleExports.h>

#include <string>

namespace NexaBase {
namespace Logging {
class Logger;
}
} // namespace NexaBase

// The subgraph match module's object. The framework module's init runs
// first and creates the main window that this module adds to.
class KIVModule : public NexaBase::CppModule
{
public:
    explicit KIVModule(const NexaBase::ModuleInfo& info);
    ~KIVModule() override;

    void init() override;
    void exit() override;
};

// The module's logger.
NexaBase::Logging::Logger& kiv_logger();
