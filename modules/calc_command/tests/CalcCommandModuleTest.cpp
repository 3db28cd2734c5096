// The calculation module runs the command it is given through the chemistry
// library: the word and its arguments arrive as the command's argument
// vector, the lines go to the command's streams and the result is its code.

#include "CalcCommandModule.h"

#include <NexaBase/Command.h>
#include <NexaBase/ModuleExports.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/CalculatorCreatorImpl.h>
#include <Talvo/Compound.h>
#include <Talvo/CompoundCalculator.h>
#include <Talvo/PropertyManager.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes the number of atoms of a compound.
class CalcAtoms : public Talvo::CompoundCalculator
{
public:
    CalcAtoms(const Talvo::CalculatorInfo& i, const NexaBase::ParameterList* p,
        const std::map<std::string, Talvo::PropertyKey>& k,
        const Talvo::CalculatorCreationPolicy& c)
        : CompoundCalculator(i, p, k, c), mOut(getMyPropertyKey("M_ATOMS"))
    { }
    void calcForCompound(Talvo::Compound& c) override
    {
        c.setProperty(mOut, new NexaBase::ScalarAny<int>(static_cast<int>(c.nAtom())));
    }

private:
    Talvo::PropertyKey mOut;
};

struct CalcRun
{
    int code;
    std::string out, err;
};

CalcRun run(const std::vector<std::string>& arguments)
{
    Talvo::PropertyManager& pm = Talvo::PropertyManager::instance();
    if (!pm.hasCalculatorCreator("CalcAtoms"))
        pm.registerCalculatorCreator(
            new Talvo::CalculatorCreatorImpl<CalcAtoms>({{}, {"M_ATOMS"}}), "CalcAtoms");
    NexaBase::CppModule* module = createTalvoCppModule(NexaBase::ModuleInfo{"calc", "libcalc.so"});
    EXPECT_NE(dynamic_cast<CalcCommandModule*>(module), nullptr);
    module->init();
    std::ostringstream out, err;
    NexaBase::Command command("calc", arguments, &out, &err);
    CalcRun r{module->run(command), "", ""};
    module->exit();
    destroyTalvoCppModule(module);
    r.out = out.str();
    r.err = err.str();
    return r;
}

} // namespace

TEST(CalcCommandModule, RunsTheCalculationCommandWithTheCommandsArguments)
{
    const CalcRun good = run({"CalcAtoms", "M_ATOMS", TALVO_FIXTURE_DIR "/molecules.smi"});
    EXPECT_EQ(good.code, 0) << good.err;
    EXPECT_EQ(good.out.rfind("benzene\t12\npyridine\t11\n", 0), 0u) << good.out;

    // A failure of the command is the module's result, its message on the
    // command's error stream.
    const CalcRun bad = run({"CalcNoSuch", "M_ATOMS", TALVO_FIXTURE_DIR "/molecules.smi"});
    EXPECT_NE(bad.code, 0);
    EXPECT_NE(bad.err.find("CalcNoSuch"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");
}
