// Registers the subgraph calculators with the property manager when the
// library is loaded.

#include <Talvo/CalcFingerprint.h>
#include <Talvo/CalcJOV.h>
#include <Talvo/CalculatorCreatorImpl.h>
#include <Talvo/PropertyManager.h>

namespace Talvo {
namespace {

bool registerCalculators()
{
    PropertyManager& pm = PropertyManager::instance();
    pm.registerCalculatorCreator(
        new CalculatorCreatorImpl<CalcFingerprint>(CalcFingerprint::signature()),
        "CalcFingerprint");
    pm.registerCalculatorCreator(
        new CalculatorCreatorImpl<CalcJOV>(CalcJOV::signature()), "CalcJOV");
    return true;
}

[[maybe_unused]] const bool registered = registerCalculators();

} // namespace
} // namespace Talvo
