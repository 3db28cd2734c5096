#pragma once
#include <string>
#include <vector>
#include "NexaBase/ModuleExports.h"

namespace NexaBase {

// One module file loaded into the process and its module object.
struct LoadedModule
{
    std::string name;
    std::string path;
    void* handle = nullptr;
    CppModule* module = nullptr;
    DestroyModuleFn destroy = nullptr;
    bool initialised = false;
};

// Finds, loads and creates the modules of the installation.
class ModuleLoader
{
public:
    // The module files to consider: $TALVO_MODULES (colon-separated paths)
    // when set, else libzof.so, libkiv.so, libpelt.so and libcsrmlcalc.so of
    // the lib folder.
    static std::vector<std::string> modulePaths();
    // "libpelt.so" -> "pelt".
    static std::string moduleName(const std::string& path);
    // Modules that need the window; the others also serve commands without one.
    static bool needsWindow(const std::string& name);

    // Loads one module file and creates its module object. On failure the
    // reason is in `error` and nothing stays loaded but the file itself.
    static bool load(const std::string& path, LoadedModule& out, std::string& error);
};

} // namespace NexaBase
