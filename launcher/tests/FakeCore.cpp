// A fake core library for the launcher's process tests. It prints each call
// and returns the code that the environment variable FAKE_<ENTRY> asks for.
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {
[[maybe_unused]] int codeFor(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : 0;
}
} // namespace

extern "C" {
#if defined(HAS_STARTUP)
__attribute__((visibility("default"))) int talvo_startup(
    int argc, char** argv, std::ostream* out, std::ostream*)
{
    *out << "startup argc=" << argc;
    for (int i = 1; i < argc; ++i)
        *out << " [" << argv[i] << "]";
    *out << (argv[argc] == nullptr ? " null-terminated" : " NOT-terminated") << std::endl;
    return codeFor("FAKE_STARTUP");
}
#endif
#if defined(HAS_RUN)
__attribute__((visibility("default"))) int talvo_run()
{
    std::cout << "run" << std::endl;
    return codeFor("FAKE_RUN");
}
#endif
#if defined(HAS_INIT)
__attribute__((visibility("default"))) int talvo_init()
{
    std::cout << "init" << std::endl;
    return codeFor("FAKE_INIT");
}
#endif
#if defined(HAS_TEARDOWN)
__attribute__((visibility("default"))) int talvo_teardown()
{
    std::cout << "teardown" << std::endl;
    return codeFor("FAKE_TEARDOWN");
}
#endif
__attribute__((visibility("default"))) int fake_core_marker()
{
    return 1;
}
}
