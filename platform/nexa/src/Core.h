#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>
#include "ModuleLoader.h"

namespace NexaBase {

class Command;

// The core library's state between its four start-up entries: the command
// word, its arguments and the modules loaded for it. The modules declare
// their command words, whether they need the window and which of them is the
// framework; the core library knows none by name.
class Core
{
public:
    static Core& instance();

    int startup(int argc, char** argv, std::ostream* out, std::ostream* err);
    int init();
    int run();
    int teardown();

private:
    int runHelp();
    void loadModules(bool windowless);
    LoadedModule* find(const std::string& name);
    // The message and exit code 3 of a command whose module is not loaded.
    int commandModuleMissing();
    std::ostream& err();
    std::ostream& out();

    // True for "help", which the core library serves itself.
    bool mHelp = true;
    std::string mWordText;
    // The modules found, and the one that declares the command word.
    ModuleCatalogue mCatalogue;
    DeclaredModule mCommandModule;
    // The arguments from the command word on.
    std::vector<std::string> mRawArguments;
    std::ostream* mOut = nullptr;
    std::ostream* mErr = nullptr;
    std::vector<LoadedModule> mModules;
    std::vector<std::pair<std::string, std::string>> mFailures; // path, reason
    std::unique_ptr<Command> mCommand;
};

} // namespace NexaBase
