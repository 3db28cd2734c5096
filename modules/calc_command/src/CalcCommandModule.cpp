/*
 * Bridges the module interface to CalcCommand: init and exit do nothing, and run returns the exit
 * code of CalcCommand::run unchanged.
 */
#include "CalcCommandModule.h"

#include "CalcCommand.h"

CalcCommandModule::CalcCommandModule(const NexaBase::ModuleInfo& info) : NexaBase::CppModule(info)
{ }

CalcCommandModule::~CalcCommandModule() { }

void CalcCommandModule::init() { }

int CalcCommandModule::run(NexaBase::Command& command)
{
    return CalcCommand::run(command);
}

void CalcCommandModule::exit() { }

TALVO_MODULE_ENTRIES(CalcCommandModule)
