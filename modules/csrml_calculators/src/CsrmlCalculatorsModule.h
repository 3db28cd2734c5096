#pragma once

#include <NexaBase/CppModule.h>
#include <NexaBase/ModuleExports.h>
#include <NexaBase/ModuleInfo.h>

// The CSRML calculators module: registers the subgraph calculators and the
// CSRML record provider when the core library starts it.
class CsrmlCalculatorsModule : public NexaBase::CppModule
{
public:
    explicit CsrmlCalculatorsModule(const NexaBase::ModuleInfo& info);
    ~CsrmlCalculatorsModule() override;

    void init() override;
    void exit() override;
};
