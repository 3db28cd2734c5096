// The module entry: exports, init and the module pointer.

#include "MDLKeysModule.h"

#include <NexaBase/Logging.h>
#include <Talvo/PropertyManager.h>

#include <gtest/gtest.h>

namespace {

TEST(MDLKeysModule, CreateInitDestroy)
{
    EXPECT_EQ(getTalvoCppModuleInterfaceVersion(), "0.1");
    // Destroying a null module must be harmless.
    destroyTalvoCppModule(nullptr);

    NexaBase::CppModule* module = createTalvoCppModule(NexaBase::ModuleInfo{"pelt", "libpelt.so"});
    ASSERT_NE(module, nullptr);
    // Creation sets the module entry instance, and mdlkeys() returns that module's logger.
    EXPECT_EQ(NexaBase::ModuleEntries<MDLKeysModule>::instance(), module);
    EXPECT_EQ(&mdlkeys(), &module->logger());

    module->init();
    EXPECT_TRUE(Talvo::PropertyManager::instance().hasCalculatorCreator("CalcMDLKeys"));
    module->exit();

    destroyTalvoCppModule(module);
    // Destroying clears the entry instance, yet mdlkeys() still answers afterwards, with the path
    // talvo.pelt.
    EXPECT_EQ(NexaBase::ModuleEntries<MDLKeysModule>::instance(), nullptr);
    EXPECT_EQ(mdlkeys().path(), "talvo.pelt");
}

} // namespace
