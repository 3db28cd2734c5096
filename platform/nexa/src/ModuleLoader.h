#pragma once
#include <string>
#include <utility>
#include <vector>
#include "ModuleDeclaration.h"
#include "NexaBase/ModuleExports.h"

namespace NexaBase {

// One module file loaded into the process and its module object.
struct LoadedModule
{
    std::string name;
    std::string path;
    ModuleDeclaration declaration;
    void* handle = nullptr;
    CppModule* module = nullptr;
    DestroyModuleFn destroy = nullptr;
    bool initialised = false;
};

// A module file to consider, with what its declaration says.
struct ModuleFile
{
    std::string name;
    std::string path;
    ModuleDeclaration declaration;
};

// A module's declaration, found whether or not its file is considered.
struct DeclaredModule
{
    std::string name;
    ModuleDeclaration declaration;
};

// What the core library finds of the installation's modules.
struct ModuleCatalogue
{
    // The module files, in the order found.
    std::vector<ModuleFile> files;
    // Every declaration found, the framework's first, then by name.
    std::vector<DeclaredModule> declared;
    // Declarations that could not be read: file, reason.
    std::vector<std::pair<std::string, std::string>> failures;

    // The module that declares the command word, or null.
    const DeclaredModule* commandModule(const std::string& word) const;
};

// Finds, loads and creates the modules of the installation. A module is a
// library lib<name>.so with a declaration <name>.module in the same folder;
// the core library knows no module by name.
class ModuleLoader
{
public:
    // Declarations come from the lib folder and from the folder of each path
    // in $TALVO_MODULES (a later folder's declaration of a name wins). The
    // files are the paths of $TALVO_MODULES (colon-separated) when it is set,
    // else lib<name>.so of each declaration of the lib folder, by name. A
    // file without a declaration counts as a module that needs the window.
    static ModuleCatalogue find();
    // "libpelt.so" -> "pelt".
    static std::string moduleName(const std::string& path);

    // Loads one module file and creates its module object. On failure the
    // reason is in `error` and nothing stays loaded but the file itself.
    static bool load(const ModuleFile& file, LoadedModule& out, std::string& error);
};

} // namespace NexaBase
