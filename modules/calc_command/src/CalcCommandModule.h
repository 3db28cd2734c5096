#pragma once

#include <NexaBase/CppModule.h>
#include <NexaBase/ModuleExports.h>
#include <NexaBase/ModuleInfo.h>

// The calculation module: serves the command word "calc" (CalcCommand).
// The calculators come from the other windowless modules, which the core
// library starts before it runs the command.
class CalcCommandModule : public NexaBase::CppModule
{
public:
    explicit CalcCommandModule(const NexaBase::ModuleInfo& info);
    ~CalcCommandModule() override;

    void init() override;
    int run(NexaBase::Command& command) override;
    void exit() override;
};
