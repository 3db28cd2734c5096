#include "MDLKeysModule.h"

#include "CalcMDLKeys.h"

#include <Talvo/CalculatorCreatorImpl.h>
#include <Talvo/PropertyManager.h>

MDLKeysModule* MDLKeysModule::mInstance = nullptr;

MDLKeysModule::MDLKeysModule(const NexaBase::ModuleInfo& info) : NexaBase::CppModule(info) {}

MDLKeysModule::~MDLKeysModule() {}

// The property manager owns the creator from here on.
void MDLKeysModule::init() {
  Talvo::PropertyManager::instance().registerCalculatorCreator(
      new Talvo::CalculatorCreatorImpl<Talvo::CalcMDLKeys>(), "CalcMDLKeys");
}

void MDLKeysModule::exit() {}

NexaBase::Logging::Logger& mdlkeys() { return MDLKeysModule::mInstance->logger(); }

NexaBase::CppModule* createTalvoCppModule(const NexaBase::ModuleInfo& info) {
  MDLKeysModule* module = new MDLKeysModule(info);
  MDLKeysModule::mInstance = module;
  return module;
}

void destroyTalvoCppModule(NexaBase::CppModule* module) {
  if (!module) return;
  // The static must not outlive the module it points at.
  if (module == MDLKeysModule::mInstance) MDLKeysModule::mInstance = nullptr;
  delete module;
}

std::string getTalvoCppModuleInterfaceVersion() { return "0.1"; }
