#pragma once
#include <string>
#include "NexaBase/CppModule.h"
#include "NexaBase/ModuleInfo.h"

// The three entries every module exports with C linkage, found by the core
// library through dlsym. A module defines them with one line in its module
// source, TALVO_MODULE_ENTRIES(ItsModuleClass), and declares nothing.
#define TALVO_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

TALVO_MODULE_EXPORT NexaBase::CppModule* createTalvoCppModule(const NexaBase::ModuleInfo& info);
TALVO_MODULE_EXPORT void destroyTalvoCppModule(NexaBase::CppModule* module);
TALVO_MODULE_EXPORT std::string getTalvoCppModuleInterfaceVersion();

namespace NexaBase {
using CreateModuleFn = CppModule* (*)(const ModuleInfo&);
using DestroyModuleFn = void (*)(CppModule*);
using ModuleVersionFn = std::string (*)();
// The interface version the core library accepts.
inline const char* moduleInterfaceVersion()
{
    return "0.1";
}

// The one module object of a module library. instance() is null before the
// core library creates it and after it destroys it, so that a module's
// logger never reads a dangling pointer.
template<class ModuleClass>
class ModuleEntries
{
public:
    static ModuleClass* instance() { return mInstance; }

    static CppModule* create(const ModuleInfo& info)
    {
        ModuleClass* module = new ModuleClass(info);
        mInstance = module;
        return module;
    }

    static void destroy(CppModule* module)
    {
        if (!module)
            return;
        if (module == mInstance)
            mInstance = nullptr;
        delete module;
    }

private:
    static inline ModuleClass* mInstance = nullptr;
};
} // namespace NexaBase

// Defines the three entries for ModuleClass, which derives from
// NexaBase::CppModule and is constructed from a NexaBase::ModuleInfo.
#define TALVO_MODULE_ENTRIES(ModuleClass)                                                          \
    TALVO_MODULE_EXPORT NexaBase::CppModule* createTalvoCppModule(                                 \
        const NexaBase::ModuleInfo& info)                                                          \
    {                                                                                              \
        return NexaBase::ModuleEntries<ModuleClass>::create(info);                                 \
    }                                                                                              \
    TALVO_MODULE_EXPORT void destroyTalvoCppModule(NexaBase::CppModule* module)                    \
    {                                                                                              \
        NexaBase::ModuleEntries<ModuleClass>::destroy(module);                                     \
    }                                                                                              \
    TALVO_MODULE_EXPORT std::string getTalvoCppModuleInterfaceVersion()                            \
    {                                                                                              \
        return NexaBase::moduleInterfaceVersion();                                                 \
    }
