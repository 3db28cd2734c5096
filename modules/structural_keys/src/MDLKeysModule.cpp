#include "MDLKeysModule.h"

#include "CalcMDLKeys.h"

#include <NexaBase/Logging.h>
#include <Talvo/CalculatorCreatorImpl.h>
#include <Talvo/PropertyManager.h>

MDLKeysModule* MDLKeysModule::mInstance = nullptr;

MDLKeysModule::MDLKeysModule(const NexaBase::ModuleInfo& info) : NexaBase::CppModule(info) { }

MDLKeysModule::~MDLKeysModule() { }

// The property manager owns the creator from here on.
void MDLKeysModule::init()
{
    Talvo::PropertyManager::instance().registerCalculatorCreator(
        new Talvo::CalculatorCreatorImpl<Talvo::CalcMDLKeys>(), "CalcMDLKeys");
}

void MDLKeysModule::exit() { }

// Without a module object (before it is created or after it is destroyed)
// the logger of the module's name stands in, rather than a dangling pointer.
NexaBase::Logging::Logger& mdlkeys()
{
    if (MDLKeysModule::mInstance)
        return MDLKeysModule::mInstance->logger();
    return *NexaBase::Logging::LoggingManager::instance()->getLogger("talvo.pelt");
}

NexaBase::CppModule* createTalvoCppModule(const NexaBase::ModuleInfo& info)
{
    MDLKeysModule* module = new MDLKeysModule(info);
    MDLKeysModule::mInstance = module;
    return module;
}

void destroyTalvoCppModule(NexaBase::CppModule* module)
{
    if (!module)
        return;
    // The static must not outlive the module it points at.
    if (module == MDLKeysModule::mInstance)
        MDLKeysModule::mInstance = nullptr;
    delete module;
}

std::string getTalvoCppModuleInterfaceVersion()
{
    return "0.1";
}
