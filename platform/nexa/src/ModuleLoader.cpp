#include "ModuleLoader.h"
#include <dlfcn.h>
#include <sys/stat.h>
#include <cstdlib>
#include "NexaBase/System.h"

namespace NexaBase {

namespace {
bool isFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
std::string dlText()
{
    const char* e = dlerror();
    return e ? std::string(e) : std::string("unknown reason");
}
} // namespace

std::vector<std::string> ModuleLoader::modulePaths()
{
    std::vector<std::string> paths;
    const char* env = std::getenv("TALVO_MODULES");
    if (env) {
        std::string list = env;
        std::string::size_type start = 0;
        while (start <= list.size()) {
            std::string::size_type colon = list.find(':', start);
            if (colon == std::string::npos)
                colon = list.size();
            if (colon > start)
                paths.push_back(list.substr(start, colon - start));
            start = colon + 1;
        }
        return paths;
    }
    const std::string lib = System::instance().libDir();
    for (const char* file : {"libzof.so", "libkiv.so", "libpelt.so", "libcsrmlcalc.so"}) {
        std::string path = lib + "/" + file;
        if (isFile(path))
            paths.push_back(path);
    }
    return paths;
}

std::string ModuleLoader::moduleName(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.compare(0, 3, "lib") == 0)
        name = name.substr(3);
    std::string::size_type dot = name.find('.');
    if (dot != std::string::npos)
        name = name.substr(0, dot);
    return name;
}

bool ModuleLoader::needsWindow(const std::string& name)
{
    return name != "pelt" && name != "csrmlcalc";
}

bool ModuleLoader::load(const std::string& path, LoadedModule& out, std::string& error)
{
    // RTLD_NODELETE: registries of other libraries keep objects whose code
    // lives in the module, so the module stays mapped until the process ends.
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        error = dlText();
        return false;
    }
    auto create = reinterpret_cast<CreateModuleFn>(dlsym(handle, "createTalvoCppModule"));
    auto destroy = reinterpret_cast<DestroyModuleFn>(dlsym(handle, "destroyTalvoCppModule"));
    auto version =
        reinterpret_cast<ModuleVersionFn>(dlsym(handle, "getTalvoCppModuleInterfaceVersion"));
    if (!create || !destroy || !version) {
        error = "it does not export createTalvoCppModule, destroyTalvoCppModule and "
                "getTalvoCppModuleInterfaceVersion";
        dlclose(handle);
        return false;
    }
    std::string v = version();
    if (v != moduleInterfaceVersion()) {
        error = "interface version \"" + v + "\", expected \"" + moduleInterfaceVersion() + "\"";
        dlclose(handle);
        return false;
    }
    ModuleInfo info;
    info.name = moduleName(path);
    info.path = path;
    CppModule* module = create(info);
    if (!module) {
        error = "createTalvoCppModule gave no module";
        dlclose(handle);
        return false;
    }
    out.name = info.name;
    out.path = path;
    out.handle = handle;
    out.module = module;
    out.destroy = destroy;
    out.initialised = false;
    return true;
}

} // namespace NexaBase
