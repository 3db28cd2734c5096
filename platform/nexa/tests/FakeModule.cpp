// A fake module for the core library's tests: logs each call to the file
// named by FAKE_MODULE_LOG, tagged with the module's name.
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include "NexaBase/Command.h"
#include "NexaBase/ModuleExports.h"

namespace {
// Appends one line to the log file; when FAKE_MODULE_LOG is unset the calls leave no trace.
void note(const std::string& what)
{
    const char* path = std::getenv("FAKE_MODULE_LOG");
    if (!path)
        return;
    std::ofstream(path, std::ios::app) << what << "\n";
}

// Logs each lifecycle call tagged with info().name, so one log can show the order across several
// loaded copies.
class FakeModule : public NexaBase::CppModule
{
public:
    using NexaBase::CppModule::CppModule;
    ~FakeModule() override { note("destroy " + info().name); }
    void init() override
    {
        note("init " + info().name);
        if (std::getenv("FAKE_INIT_THROWS"))
            throw std::runtime_error("broken init");
    }
    int run(NexaBase::Command& c) override
    {
        note("run " + info().name + " " + c.word());
        // Returns FAKE_RUN_RESULT as a number, or 0 when it is unset; atoi also gives 0 for text
        // that is not a number.
        return std::atoi(std::getenv("FAKE_RUN_RESULT") ? std::getenv("FAKE_RUN_RESULT") : "0");
    }
    void exit() override { note("exit " + info().name); }
};
} // namespace

TALVO_MODULE_EXPORT NexaBase::CppModule* createTalvoCppModule(const NexaBase::ModuleInfo& info)
{
    note("create " + info.name);
    return new FakeModule(info);
}
// Deletes through the base pointer, so the fake's destructor logs "destroy NAME".
TALVO_MODULE_EXPORT void destroyTalvoCppModule(NexaBase::CppModule* m)
{
    delete m;
}
// A build with FAKE_WRONG_VERSION reports "0.2", which BadModuleIsLeftOutWithReason expects the
// core to refuse against "0.1".
TALVO_MODULE_EXPORT std::string getTalvoCppModuleInterfaceVersion()
{
#ifdef FAKE_WRONG_VERSION
    return "0.2";
#else
    return "0.1";
#endif
}
