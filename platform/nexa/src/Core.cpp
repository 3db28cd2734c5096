#include "Core.h"
#include <dlfcn.h>
#include <algorithm>
#include <exception>
#include <iostream>
#include "NexaBase/Command.h"
#include "NexaBase/Startup.h"
#include "NexaBase/System.h"

namespace NexaBase {

namespace {
std::ostream gNull(nullptr);

const char* kUsage =
    "Usage: talvo COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  help      show this text and the modules found\n"
    "  zof       open the workbench window (what talvow does when started\n"
    "            without arguments)\n"
    "  calc CALCULATOR PROPERTY [NAME=VALUE ...] FILE\n"
    "            compute a property for every record of a structure file and\n"
    "            print one line per record: its name, a tab and the value\n"
    "            (example: talvo calc CalcMDLKeys M_MDLKEYS Bitlength=Basic in.sdf)\n";

using CalcEntry = int (*)(int, char**, std::ostream*, std::ostream*);
} // namespace

Core& Core::instance()
{
    static Core* core = new Core;
    return *core;
}

std::ostream& Core::err()
{
    return mErr ? *mErr : gNull;
}
std::ostream& Core::out()
{
    return mOut ? *mOut : gNull;
}

int Core::startup(int argc, char** argv, std::ostream* outStream, std::ostream* errStream)
{
    mOut = outStream;
    mErr = errStream;
    System::instance().setArguments(argc, argv);
    mWordText = (argc > 1 && argv && argv[1]) ? argv[1] : "help";
    mRawArguments.clear();
    mFailures.clear();
    mModules.clear();
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        mRawArguments.push_back(argv[i]);
    }
    if (mRawArguments.empty())
        mRawArguments.push_back(mWordText);
    if (mWordText == "help" || mWordText == "--help" || mWordText == "-h") {
        mWord = Word::Help;
    } else if (mWordText == "zof") {
        mWord = Word::Zof;
    } else if (mWordText == "calc") {
        mWord = Word::Calc;
    } else {
        err() << "talvo: unknown command \"" << mWordText
              << "\". Run \"talvo help\" for the list of commands." << std::endl;
        return 2;
    }
    // The command's arguments are those after its word.
    mCommand = std::make_unique<Command>(mWordText,
        std::vector<std::string>(mRawArguments.begin() + 1, mRawArguments.end()), mOut, mErr);
    return 0;
}

void Core::loadModules(bool windowless)
{
    for (const std::string& path : ModuleLoader::modulePaths()) {
        const std::string name = ModuleLoader::moduleName(path);
        if (windowless && ModuleLoader::needsWindow(name))
            continue;
        LoadedModule m;
        std::string reason;
        if (ModuleLoader::load(path, m, reason)) {
            mModules.push_back(m);
        } else {
            mFailures.emplace_back(path, reason);
        }
    }
    // The framework's init must come first: other modules add their pages
    // to its window.
    std::stable_partition(
        mModules.begin(), mModules.end(), [](const LoadedModule& m) { return m.name == "zof"; });
}

LoadedModule* Core::find(const std::string& name)
{
    for (LoadedModule& m : mModules)
        if (m.name == name)
            return &m;
    return nullptr;
}

int Core::init()
{
    try {
        if (mWord == Word::Help) {
            loadModules(false);
            return 0;
        }
        loadModules(mWord == Word::Calc);
        for (const auto& f : mFailures)
            err() << "talvo: module " << f.first << " left out: " << f.second << std::endl;
        if (mWord == Word::Zof && !find("zof")) {
            err() << "talvo: the command \"zof\" needs the framework module libzof, "
                     "which could not be loaded."
                  << std::endl;
            return 3;
        }
        for (LoadedModule& m : mModules) {
            m.module->init();
            m.initialised = true;
        }
        return 0;
    } catch (const std::exception& e) {
        err() << "talvo: a module failed to start: " << e.what() << std::endl;
        return 4;
    } catch (...) {
        err() << "talvo: a module failed to start." << std::endl;
        return 4;
    }
}

int Core::runHelp()
{
    out() << kUsage << "\nModules:\n";
    if (mModules.empty() && mFailures.empty())
        out() << "  (none found)\n";
    for (const LoadedModule& m : mModules)
        out() << "  " << m.name << "\t" << m.path << "\n";
    for (const auto& f : mFailures)
        out() << "  " << ModuleLoader::moduleName(f.first) << "\t" << f.first
              << " (not loadable: " << f.second << ")\n";
    out().flush();
    return 0;
}

int Core::runZof()
{
    LoadedModule* zof = find("zof");
    return zof->module->run(*mCommand);
}

int Core::runCalc()
{
    const std::string lib = System::instance().libDir() + "/libtalvo.so";
    dlerror();
    void* handle = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* e = dlerror();
        err() << "talvo: cannot load the chemistry library " << lib << ": "
              << (e ? e : "unknown reason") << std::endl;
        return 3;
    }
    auto entry = reinterpret_cast<CalcEntry>(dlsym(handle, "talvo_command_calc"));
    if (!entry) {
        err() << "talvo: the chemistry library offers no calculation command." << std::endl;
        return 3;
    }
    // The entry gets the arguments from the word "calc" on; it owns nothing.
    std::vector<char*> args;
    for (std::string& a : mRawArguments)
        args.push_back(&a[0]);
    args.push_back(nullptr);
    return entry(static_cast<int>(args.size() - 1), args.data(), mOut, mErr);
}

int Core::run()
{
    try {
        switch (mWord) {
        case Word::Help:
            return runHelp();
        case Word::Zof:
            return runZof();
        case Word::Calc:
            return runCalc();
        }
    } catch (const std::exception& e) {
        err() << "talvo: the command \"" << mWordText << "\" failed: " << e.what() << std::endl;
    } catch (...) {
        err() << "talvo: the command \"" << mWordText << "\" failed." << std::endl;
    }
    return 5;
}

int Core::teardown()
{
    int result = 0;
    for (LoadedModule& m : mModules) {
        if (!m.initialised)
            continue;
        try {
            m.module->exit();
        } catch (const std::exception& e) {
            err() << "talvo: module " << m.name << " failed to exit: " << e.what() << std::endl;
            result = 6;
        }
        m.initialised = false;
    }
    for (LoadedModule& m : mModules) {
        if (m.destroy)
            m.destroy(m.module);
        m.module = nullptr;
    }
    mModules.clear();
    return result;
}

} // namespace NexaBase

extern "C" {
int talvo_startup(int argc, char** argv, std::ostream* out, std::ostream* err)
{
    return NexaBase::Core::instance().startup(argc, argv, out, err);
}
int talvo_init(void)
{
    return NexaBase::Core::instance().init();
}
int talvo_run(void)
{
    return NexaBase::Core::instance().run();
}
int talvo_teardown(void)
{
    return NexaBase::Core::instance().teardown();
}
}
