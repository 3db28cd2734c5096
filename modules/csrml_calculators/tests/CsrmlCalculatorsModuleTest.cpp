// The module registers its calculators and record provider when the core
// library starts it, with no help from a static initialiser.

#include <NexaBase/ModuleExports.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Storage/RecordProvider.h>

#include <gtest/gtest.h>

TEST(CsrmlCalculatorsModule, InitRegistersTheCalculatorsAndTheRecordProvider)
{
    NexaBase::CppModule* module =
        createTalvoCppModule(NexaBase::ModuleInfo{"csrmlcalc", "libcsrmlcalc.so"});
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(getTalvoCppModuleInterfaceVersion(), NexaBase::moduleInterfaceVersion());
    module->init();
    Talvo::PropertyManager& pm = Talvo::PropertyManager::instance();
    for (const char* name : {"CalcFingerprint", "CalcJOV"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(pm.hasCalculatorCreator(name));
    }
    for (const char* suffix : {"csrml", "xml", "CSRML"}) {
        SCOPED_TRACE(suffix);
        EXPECT_NE(Talvo::Storage::recordProviderFor(suffix), nullptr);
    }
    // A second start registers nothing twice and keeps the signatures.
    module->init();
    EXPECT_EQ(pm.createCalculatorDescription("CalcJOV", "1.0").getParameter("NO_SUCH"), nullptr);
    EXPECT_NE(pm.createCalculatorDescription("CalcJOV", "1.0").getParameter("RULE"), nullptr);
    module->exit();
    destroyTalvoCppModule(module);
}
