/*
 * Answers process-wide questions through one lazily made instance: the program arguments, a
 * per-user folder chosen from environment variables and made on demand, the library and help
 * folders found from this library's own file, and readable C++ type names. The instance holds argc
 * and argv, which default to a single argument until setArguments supplies real ones. The folder
 * helpers keep no state and are worked out again on each call.
 */
#include "NexaBase/System.h"
#include <cxxabi.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <memory>

namespace NexaBase {

namespace {

std::string envText(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Makes a folder and its parents; true when it exists afterwards.
bool makeDirs(const std::string& path)
{
    // An empty path gives false, so haveUserDir is false when userDirCandidate finds no variable
    // set.
    if (path.empty())
        return false;
    struct stat st;
    // A path that already exists counts only when it is a folder; a plain file there gives false.
    if (stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    std::string::size_type slash = path.find_last_of('/');
    // Parents are made first, recursively, and their result is ignored because the last mkdir
    // decides; slash > 0 stops at the root, e.g. "/a/b" recurses once into "/a", which does not
    // recurse.
    if (slash != std::string::npos && slash > 0)
        makeDirs(path.substr(0, slash));
    if (mkdir(path.c_str(), 0700) == 0)
        return true;
    // Another process may make the folder between the stat and the mkdir; EEXIST still counts when
    // what exists is a folder.
    return errno == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string userDirCandidate()
{
    // Precedence: TALVO_USER_DIR as given, then XDG_CONFIG_HOME plus "/talvo", then HOME plus
    // "/.config/talvo", and otherwise an empty path.
    std::string dir = envText("TALVO_USER_DIR");
    if (!dir.empty())
        return dir;
    dir = envText("XDG_CONFIG_HOME");
    if (!dir.empty())
        return dir + "/talvo";
    dir = envText("HOME");
    if (!dir.empty())
        return dir + "/.config/talvo";
    return std::string();
}

char gDefaultArg0[] = "talvo";
// A writable array ending in a null pointer, since argv is char** and the arguments may be changed
// in place.
char* gDefaultArgv[] = {gDefaultArg0, nullptr};

} // namespace

System::System() : mArgc(1), mArgv(gDefaultArgv) { }

System& System::instance()
{
    // Made on first use and never deleted, so it is never destroyed during static destruction.
    static System* system = new System;
    return *system;
}

bool System::haveUserDir()
{
    return makeDirs(userDirCandidate());
}

std::string System::userDir()
{
    std::string dir = userDirCandidate();
    // The result of makeDirs is ignored: the path is returned even when it could not be made, and
    // it is empty when no variable is set.
    makeDirs(dir);
    return dir;
}

std::string System::libDir() const
{
    Dl_info info;
    // dladdr on a function of this library names the shared object that holds it; failure, or a
    // name without a slash, falls back to ".".
    if (dladdr(reinterpret_cast<void*>(&System::instance), &info) && info.dli_fname) {
        std::string path = info.dli_fname;
        std::string::size_type slash = path.find_last_of('/');
        if (slash != std::string::npos)
            return path.substr(0, slash);
    }
    return ".";
}

std::string System::helpDir() const
{
    std::string dir = envText("TALVO_HELP_DIR");
    if (!dir.empty())
        return dir;
    // The installation's folder is written out, not as "lib/..", so that
    // a path shown to the user names the folder plainly.
    const std::string parent = libDir() + "/..";
    std::unique_ptr<char, decltype(&std::free)> resolved(
        realpath(parent.c_str(), nullptr), &std::free);
    // When realpath fails, the unresolved "lib/.." form is used as it is.
    const std::string top = resolved ? std::string(resolved.get()) : parent;
    // A top of "/" becomes empty so the result is "/share/talvo/help" and not
    // "//share/talvo/help".
    return (top == "/" ? std::string() : top) + "/share/talvo/help";
}

void System::setArguments(int argc, char** argv)
{
    // Invalid arguments are ignored and the earlier values stay; only the pointer is stored, so
    // argv must outlive every later use.
    if (argc < 1 || !argv)
        return;
    mArgc = argc;
    mArgv = argv;
}

int& System::argc()
{
    return mArgc;
}
char** System::argv()
{
    return mArgv;
}

std::string System::demangle(const char* mangledName)
{
    if (!mangledName)
        return std::string();
    int status = 0;
    // __cxa_demangle returns malloc'd memory, which std::free releases on every way out.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    if (status == 0 && readable)
        return readable.get();
    // When demangling fails, for example on a name that is not mangled, the input is returned
    // unchanged.
    return mangledName;
}

std::string System::demangle(const std::type_info& type)
{
    const char* name = type.name();
    // A leading '*' is skipped before demangling.
    if (name && *name == '*')
        ++name;
    return demangle(name);
}

} // namespace NexaBase
