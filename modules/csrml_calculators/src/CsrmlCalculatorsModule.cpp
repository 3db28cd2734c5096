/*
 * Module whose init() registers the CSRML calculators; exit() does nothing.
 */
#include "CsrmlCalculatorsModule.h"

#include <CsrmlCalculators/CsrmlCalculators.h>

CsrmlCalculatorsModule::CsrmlCalculatorsModule(const NexaBase::ModuleInfo& info)
    : NexaBase::CppModule(info)
{ }

CsrmlCalculatorsModule::~CsrmlCalculatorsModule() { }

void CsrmlCalculatorsModule::init()
{
    Talvo::registerCsrmlCalculators();
}

void CsrmlCalculatorsModule::exit() { }

// Exports the entry points that create and destroy the module.
TALVO_MODULE_ENTRIES(CsrmlCalculatorsModule)
