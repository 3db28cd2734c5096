#include "MDLKeysModule.h"

#include "CalcMDLKeys.h"

#include <NexaBase/Logging.h>

MDLKeysModule::MDLKeysModule(const NexaBase::ModuleInfo& info) : NexaBase::CppModule(info) { }

MDLKeysModule::~MDLKeysModule() { }

// The property manager owns the creator from here on.
void MDLKeysModule::init()
{
    Talvo::CalcMDLKeys::registerCreator();
}

void MDLKeysModule::exit() { }

// Without a module object (before it is created or after it is destroyed)
// the logger of the module's name stands in, rather than a dangling pointer.
NexaBase::Logging::Logger& mdlkeys()
{
    if (MDLKeysModule* module = NexaBase::ModuleEntries<MDLKeysModule>::instance())
        return module->logger();
    return *NexaBase::Logging::LoggingManager::instance()->getLogger("talvo.pelt");
}

TALVO_MODULE_ENTRIES(MDLKeysModule)
