#pragma once
#include "NexaBase/Module.h"

namespace NexaBase {

// Base of every module object written in C++.
class CppModule : public Module
{
public:
    using Module::Module;
    ~CppModule() override;
};

} // namespace NexaBase
