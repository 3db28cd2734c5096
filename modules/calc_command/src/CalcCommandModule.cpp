#include "CalcCommandModule.h"

#include <NexaBase/Command.h>
#include <Talvo/CalcCommand.h>

#include <string>
#include <vector>

CalcCommandModule::CalcCommandModule(const NexaBase::ModuleInfo& info) : NexaBase::CppModule(info)
{ }

CalcCommandModule::~CalcCommandModule() { }

void CalcCommandModule::init() { }

// The chemistry library's entry takes the arguments from the word on, like a
// program's argument vector; it keeps none of them.
int CalcCommandModule::run(NexaBase::Command& command)
{
    std::vector<std::string> words = {command.word()};
    words.insert(words.end(), command.arguments().begin(), command.arguments().end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);
    return talvo_command_calc(
        static_cast<int>(words.size()), argv.data(), command.out(), command.err());
}

void CalcCommandModule::exit() { }

TALVO_MODULE_ENTRIES(CalcCommandModule)
