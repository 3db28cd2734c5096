/*
 * Loads the module library by file path, with its symbols kept local, and resolves its create,
 * destroy and version entries from that handle. The test checks that the library reports the
 * interface version the core library was built with, creates the module with a name and file, and
 * checks its logger path. It runs init and exit around a lookup of one of the module's icons
 * through the application object, then destroys the module.
 */
#include <NexaBase/CppModule.h>
#include <NexaBase/Logging/Logger.h>
#include <NexaBase/ModuleExports.h>
#include <QtApplication.h>

#include <QFile>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The module as the core library sees it: loaded by path, its three entries
// resolved by name from its own handle.
struct LoadedKiv
{
    LoadedKiv()
    {
        // RTLD_LOCAL keeps the module's symbols out of the global namespace, so each entry must be
        // looked up through this handle; RTLD_NODELETE keeps the library mapped after dlclose.
        handle = dlopen(TALVO_BUILD_DIR "/lib/libkiv.so", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        // On failure every entry stays null, and the test reads the reason from dlerror.
        if (!handle)
            return;
        create = reinterpret_cast<NexaBase::CreateModuleFn>(dlsym(handle, "createTalvoCppModule"));
        destroy =
            reinterpret_cast<NexaBase::DestroyModuleFn>(dlsym(handle, "destroyTalvoCppModule"));
        version = reinterpret_cast<NexaBase::ModuleVersionFn>(
            dlsym(handle, "getTalvoCppModuleInterfaceVersion"));
    }
    ~LoadedKiv()
    {
        if (handle)
            dlclose(handle);
    }
    void* handle = nullptr;
    NexaBase::CreateModuleFn create = nullptr;
    NexaBase::DestroyModuleFn destroy = nullptr;
    NexaBase::ModuleVersionFn version = nullptr;
};

} // namespace

TEST(KIVModule, LoadsByPathAndRegistersItsIcons)
{
    LoadedKiv kiv;
    ASSERT_TRUE(kiv.handle) << dlerror();
    ASSERT_TRUE(kiv.create && kiv.destroy && kiv.version);
    EXPECT_EQ(kiv.version(), NexaBase::moduleInterfaceVersion());

    QtApplication* application = QtApplication::instance();
    ASSERT_TRUE(application);
    NexaBase::CppModule* module = kiv.create(NexaBase::ModuleInfo{"kiv", "libkiv.so"});
    ASSERT_TRUE(module);
    EXPECT_EQ(module->logger().path(), "talvo.kiv");
    module->init();
    const QString bullet = application->icon(QStringLiteral("kiv|list_bullet_arrow.png"));
    EXPECT_EQ(bullet, QStringLiteral(":/icons/default/kiv/list_bullet_arrow.png"));
    EXPECT_TRUE(QFile::exists(bullet));
    module->exit();
    kiv.destroy(module);
    // Destroying a null module is expected to be accepted without a crash.
    kiv.destroy(nullptr);
}
