/*
 * Finds module declarations and module files, then loads one module library at a time. find reads
 * the declarations of the lib folder and of each $TALVO_MODULES folder and sorts them with
 * framework modules first. It then lists the files to consider, each paired with its declaration.
 * load opens one file with dlopen, checks its three exported functions and its interface version,
 * and creates the module object.
 */
#include "ModuleLoader.h"
#include <dlfcn.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include "NexaBase/System.h"

namespace NexaBase {

namespace fs = std::filesystem;

namespace {
bool isFile(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}
std::string dlText()
{
    // dlerror reports the last failure once and clears it; null means no failure is pending.
    const char* e = dlerror();
    return e ? std::string(e) : std::string("unknown reason");
}
std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
std::vector<std::string> modulesVariable(bool& set)
{
    std::vector<std::string> paths;
    const char* env = std::getenv("TALVO_MODULES");
    set = env != nullptr;
    if (!env)
        return paths;
    std::string list = env;
    std::string::size_type start = 0;
    // Empty segments are skipped, so "a::b:" gives a and b, and a set but empty variable gives no
    // paths at all.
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
// The names declared in a folder, by name.
std::vector<std::pair<std::string, std::string>> declarationsIn(const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> found;
    std::error_code error;
    // A folder that cannot be opened or listed yields what was found so far, with no error.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& p = it->path();
        if (p.extension() == ".module" && isFile(p.string()))
            found.emplace_back(p.stem().string(), p.string());
    }
    std::sort(found.begin(), found.end());
    return found;
}
} // namespace

const DeclaredModule* ModuleCatalogue::commandModule(const std::string& word) const
{
    for (const DeclaredModule& m : declared)
        if (m.declaration.command(word))
            return &m;
    return nullptr;
}

ModuleCatalogue ModuleLoader::find()
{
    ModuleCatalogue catalogue;
    bool variableSet = false;
    const std::vector<std::string> paths = modulesVariable(variableSet);
    const std::string lib = System::instance().libDir();
    std::vector<std::string> folders = {lib};
    // The lib folder comes first and every other folder appears once, so a declaration in a
    // $TALVO_MODULES folder overrides the lib folder's copy of the same name.
    for (const std::string& path : paths)
        if (std::find(folders.begin(), folders.end(), folderOf(path)) == folders.end())
            folders.push_back(folderOf(path));

    std::map<std::string, ModuleDeclaration> declarations;
    std::set<std::string> unreadable;
    std::vector<std::string> libNames;
    for (const std::string& folder : folders) {
        for (const auto& [name, file] : declarationsIn(folder)) {
            if (folder == lib)
                libNames.push_back(name);
            ModuleDeclaration d;
            std::string reason;
            if (ModuleDeclaration::read(file, d, reason)) {
                declarations[name] = d;
                // A later readable declaration of a name clears an earlier failure, and a later
                // unreadable one drops an earlier good declaration, so the last folder decides.
                unreadable.erase(name);
            } else {
                catalogue.failures.emplace_back(file, reason);
                declarations.erase(name);
                unreadable.insert(name);
            }
        }
    }
    for (const auto& [name, d] : declarations)
        catalogue.declared.push_back(DeclaredModule{name, d});
    // declarations is a map, so the list is in name order; the stable partition moves framework
    // modules to the front and keeps name order within each group.
    std::stable_partition(catalogue.declared.begin(), catalogue.declared.end(),
        [](const DeclaredModule& m) { return m.declaration.framework; });

    auto add = [&](const std::string& name, const std::string& path) {
        // A name whose last declaration could not be read gets no file at all.
        if (unreadable.count(name))
            return;
        auto it = declarations.find(name);
        catalogue.files.push_back(
            ModuleFile{name, path, it == declarations.end() ? ModuleDeclaration() : it->second});
    };
    if (variableSet) {
        // Each listed path is taken even without a declaration; it then gets the defaults, which
        // need the window.
        for (const std::string& path : paths)
            add(moduleName(path), path);
    } else {
        for (const std::string& name : libNames) {
            const std::string path = lib + "/lib" + name + ".so";
            // Only names declared in the lib folder whose library lib<name>.so is present there
            // are taken.
            if (isFile(path))
                add(name, path);
        }
    }
    return catalogue;
}

std::string ModuleLoader::moduleName(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // For "libpelt.so" the slash-free name loses its lib prefix and then everything from the first
    // dot, giving "pelt"; "pelt.so.1" also gives "pelt".
    if (name.compare(0, 3, "lib") == 0)
        name = name.substr(3);
    std::string::size_type dot = name.find('.');
    if (dot != std::string::npos)
        name = name.substr(0, dot);
    return name;
}

bool ModuleLoader::load(const ModuleFile& file, LoadedModule& out, std::string& error)
{
    const std::string& path = file.path;
    // RTLD_NODELETE: registries of other libraries keep objects whose code
    // lives in the module, so the module stays mapped until the process ends.
    dlerror();
    // dlerror was cleared just before, so dlText reports this failure. RTLD_NOW resolves every
    // symbol here rather than on first call, and RTLD_LOCAL keeps the module's symbols away from
    // other libraries.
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
    // The version is compared as text and must match exactly.
    if (v != moduleInterfaceVersion()) {
        error = "interface version \"" + v + "\", expected \"" + moduleInterfaceVersion() + "\"";
        dlclose(handle);
        return false;
    }
    ModuleInfo info;
    info.name = file.name;
    info.path = path;
    CppModule* module = create(info);
    if (!module) {
        error = "createTalvoCppModule gave no module";
        dlclose(handle);
        return false;
    }
    out.name = info.name;
    out.path = path;
    out.declaration = file.declaration;
    out.handle = handle;
    out.module = module;
    out.destroy = destroy;
    out.initialised = false;
    return true;
}

} // namespace NexaBase
