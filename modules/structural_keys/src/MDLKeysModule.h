#pragma once

#include <NexaBase/CppModule.h>
#include <NexaBase/ModuleExports.h>
#include <NexaBase/ModuleInfo.h>

#include <string>

namespace NexaBase {
namespace Logging {
class Logger;
}
} // namespace NexaBase

// The structural keys module: registers the calculator "CalcMDLKeys" with
// the chemistry library's property manager.
class MDLKeysModule : public NexaBase::CppModule
{
public:
    explicit MDLKeysModule(const NexaBase::ModuleInfo& info);
    ~MDLKeysModule() override;

    void init() override;
    void exit() override;
};

// The module's logger.
NexaBase::Logging::Logger& mdlkeys();
