#pragma once
#include <string>

namespace NexaBase {

// What the core library knows of a module when it creates it.
struct ModuleInfo
{
    std::string name; // short name: "zof", "kiv", "pelt"
    std::string path; // the module file that was loaded
};

} // namespace NexaBase
