/*
 * Registers the CSRML calculators and the CSRML record provider with the core library.
 */
#include <CsrmlCalculators/CsrmlCalculators.h>

#include "CsrmlRecordProvider.h"

#include <CSRML/FileTypes.h>
#include <CsrmlCalculators/CalcFingerprint.h>
#include <CsrmlCalculators/CalcJOV.h>
#include <Talvo/CalculatorCreatorImpl.h>
#include <Talvo/PropertyManager.h>

#include <mutex>

namespace Talvo {

// The property manager owns the creators from here on.
void registerCsrmlCalculators()
{
    static std::once_flag once;
    // call_once makes repeated calls, from a module started twice or from tests, register nothing
    // twice.
    std::call_once(once, [] {
        PropertyManager& pm = PropertyManager::instance();
        pm.registerCalculatorCreator(
            new CalculatorCreatorImpl<CalcFingerprint>(CalcFingerprint::signature()),
            "CalcFingerprint");
        pm.registerCalculatorCreator(
            new CalculatorCreatorImpl<CalcJOV>(CalcJOV::signature()), "CalcJOV");
        // Every suffix that CSRML::fileSuffixes lists opens through CsrmlRecordProvider::open.
        Storage::registerRecordProvider(CSRML::fileSuffixes(), &Storage::CsrmlRecordProvider::open);
    });
}

} // namespace Talvo
