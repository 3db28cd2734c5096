#pragma once
#include <string>
#include "NexaBase/CppModule.h"
#include "NexaBase/ModuleInfo.h"

// The three entries every module exports with C linkage.
//   NexaBase::CppModule* createTalvoCppModule(const NexaBase::ModuleInfo&);
//   void destroyTalvoCppModule(NexaBase::CppModule*);
//   std::string getTalvoCppModuleInterfaceVersion();
#define TALVO_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace NexaBase {
using CreateModuleFn = CppModule* (*)(const ModuleInfo&);
using DestroyModuleFn = void (*)(CppModule*);
using ModuleVersionFn = std::string (*)();
// The interface version the core library accepts.
inline const char* moduleInterfaceVersion()
{
    return "0.1";
}
} // namespace NexaBase
