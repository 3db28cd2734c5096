/*
 * Drives the program's life through the four C entries below, which all act on one process-wide
 * Core whose state carries from call to call. startup keeps the streams and arguments, takes the
 * command word (default "help"), reads the module catalogue and picks the module that declares the
 * word. init loads the modules, with the framework's first, and initialises each one. run prints
 * the help or hands the Command to the command's module. teardown calls exit on initialised
 * modules and then destroys every module. The non-zero results are 2 for an unknown command, 3
 * when the command's module is not loaded, 4 for a failed init, 5 when the command throws and 6
 * when an exit throws.
 */
#include "Core.h"
#include <algorithm>
#include <exception>
#include <iostream>
#include "NexaBase/Command.h"
#include "NexaBase/QuotedText.h"
#include "NexaBase/Startup.h"
#include "NexaBase/System.h"

namespace NexaBase {

namespace {
// A stream with no buffer: writes only set its bad bit and go nowhere, so err() and out() can be
// used when the caller passed null.
std::ostream gNull(nullptr);

const char* Usage = "Usage: talvo COMMAND [ARGUMENTS]\n"
                    "\n"
                    "Commands:\n"
                    "  help      show this text and the modules found\n";

// A declared command in the help text: a short usage shares its line with
// the first line of the description, a long one stands on a line of its own.
void printCommand(std::ostream& out, const CommandDeclaration& c)
{
    // Example: "help" (4 characters) gets 6 blanks, so the description starts at column 12, the
    // same indent as the later lines. A 9-character usage stands alone and all its description
    // lines go below it.
    const std::string usage = c.usage.empty() ? c.word : c.usage;
    const std::string indent(12, ' ');
    std::size_t line = 0;
    out << "  " << usage;
    if (usage.size() <= 8 && !c.description.empty())
        out << std::string(10 - usage.size(), ' ') << c.description[line++];
    out << "\n";
    for (; line < c.description.size(); ++line)
        out << indent << c.description[line] << "\n";
}
} // namespace

Core& Core::instance()
{
    // Made on first use and never deleted here, so the module pointers it holds stay reachable
    // during exit-time destruction.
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
    // A null argv or argv[1] falls back to "help" as well.
    mWordText = (argc > 1 && argv && argv[1]) ? argv[1] : "help";
    mRawArguments.clear();
    mFailures.clear();
    mModules.clear();
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        mRawArguments.push_back(argv[i]);
    }
    // Without arguments the list holds the word itself, so begin() + 1 below is always valid and
    // the command gets no arguments.
    if (mRawArguments.empty())
        mRawArguments.push_back(mWordText);
    mCatalogue = ModuleLoader::find();
    // Reset on every startup; for help it stays empty, and run() never looks it up then.
    mCommandModule = DeclaredModule();
    mHelp = mWordText == "help" || mWordText == "--help" || mWordText == "-h";
    if (!mHelp) {
        const DeclaredModule* module = mCatalogue.commandModule(mWordText);
        if (!module) {
            err() << "talvo: unknown command " << QuotedText::quoted(mWordText)
                  << ". Run \"talvo help\" for the list of commands." << std::endl;
            return 2;
        }
        mCommandModule = *module;
    }
    // The command's arguments are those after its word.
    mCommand = std::make_unique<Command>(mWordText,
        std::vector<std::string>(mRawArguments.begin() + 1, mRawArguments.end()), mOut, mErr);
    return 0;
}

void Core::loadModules(bool windowless)
{
    // The catalogue's failures come first; each failed load is appended with its path and reason.
    mFailures = mCatalogue.failures;
    for (const ModuleFile& file : mCatalogue.files) {
        if (windowless && file.declaration.window)
            continue;
        LoadedModule m;
        std::string reason;
        if (ModuleLoader::load(file, m, reason)) {
            mModules.push_back(m);
        } else {
            mFailures.emplace_back(file.path, reason);
        }
    }
    // The framework's init must come first: other modules add their pages
    // to its window.
    std::stable_partition(mModules.begin(), mModules.end(),
        [](const LoadedModule& m) { return m.declaration.framework; });
}

LoadedModule* Core::find(const std::string& name)
{
    for (LoadedModule& m : mModules)
        if (m.name == name)
            return &m;
    return nullptr;
}

int Core::commandModuleMissing()
{
    err() << "talvo: the command \"" << mWordText << "\" needs the "
          << mCommandModule.declaration.title << " lib" << mCommandModule.name
          << ", which could not be loaded." << std::endl;
    return 3;
}

int Core::init()
{
    try {
        if (mHelp) {
            loadModules(false);
            return 0;
        }
        // A command of a module that needs no window loads only such modules.
        loadModules(!mCommandModule.declaration.window);
        for (const auto& f : mFailures)
            err() << "talvo: module " << f.first << " left out: " << f.second << std::endl;
        // The modules that need the window rely on the framework's: without
        // the command's module none of them starts.
        if (mCommandModule.declaration.window && !find(mCommandModule.name))
            return commandModuleMissing();
        for (LoadedModule& m : mModules) {
            m.module->init();
            // When one init throws, the modules before it stay marked as initialised, so teardown
            // still calls their exit; the throwing one gets none.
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
    out() << Usage;
    for (const DeclaredModule& m : mCatalogue.declared)
        for (const CommandDeclaration& c : m.declaration.commands)
            printCommand(out(), c);
    out() << "\nModules:\n";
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

int Core::run()
{
    try {
        if (mHelp)
            return runHelp();
        LoadedModule* module = find(mCommandModule.name);
        if (!module)
            return commandModuleMissing();
        // The module's own result becomes the process's; 5 is returned only when it throws.
        return module->module->run(*mCommand);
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
    // Every exit runs before any module is destroyed, so a module's exit never meets a destroyed
    // module. Only std::exception is caught here.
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
        // The pointer is cleared even without a destroy entry, so no module is reached after
        // teardown.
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
