#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>
#include "ModuleLoader.h"

namespace NexaBase {

class Command;

// The core library's state between its four start-up entries: the command
// word, its arguments and the modules loaded for it.
class Core
{
public:
    static Core& instance();

    int startup(int argc, char** argv, std::ostream* out, std::ostream* err);
    int init();
    int run();
    int teardown();

private:
    enum class Word { Help, Zof, Calc };
    int runHelp();
    int runZof();
    int runCalc();
    void loadModules(bool windowless);
    LoadedModule* find(const std::string& name);
    std::ostream& err();
    std::ostream& out();

    Word mWord = Word::Help;
    std::string mWordText;
    // The arguments from the command word on.
    std::vector<std::string> mRawArguments;
    std::ostream* mOut = nullptr;
    std::ostream* mErr = nullptr;
    std::vector<LoadedModule> mModules;
    std::vector<std::pair<std::string, std::string>> mFailures; // path, reason
    std::unique_ptr<Command> mCommand;
};

} // namespace NexaBase
