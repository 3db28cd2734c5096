// The workbench loads the CSRML calculators module beside this one; the
// tests register its calculators and record provider once before any case.

#include <CsrmlCalculators/CsrmlCalculators.h>

#include <gtest/gtest.h>

namespace {

class CsrmlCalculatorsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { Talvo::registerCsrmlCalculators(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new CsrmlCalculatorsEnvironment);

} // namespace
