/*
 * Gives every module the logger "talvo.<name>" at construction, plus default steps: init and exit
 * do nothing and run returns 0.
 */
#include "NexaBase/Module.h"
#include "NexaBase/CppModule.h"
#include "NexaBase/Logging/LoggingManager.h"

namespace NexaBase {

Module::Module(const ModuleInfo& info)
    : mInfo(info), mLogger(Logging::LoggingManager::instance()->getLogger("talvo." + info.name))
{ }

Module::~Module() = default;
void Module::init() { }
int Module::run(Command&)
{
    return 0;
}
void Module::exit() { }

Logging::Logger& Module::logger() const
{
    return *mLogger;
}

CppModule::~CppModule() = default;

} // namespace NexaBase
