#pragma once

// A subgraph fingerprint calculator that answers by the structure's name,
// so that every row of the hit matrix is known in advance, and the fixture
// that puts it in place of "CalcFingerprint" for one test.

#include <CsrmlCalculators/CalcFingerprint.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>
#include <Talvo/CalculatorCreatorImpl.h>
#include <Talvo/Compound.h>
#include <Talvo/CompoundCalculator.h>
#include <Talvo/PropertyManager.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// "Propane" 101, "PENTANE" 001, "Long" 01011, "Short" 1, any other name no
// bits; "Throws" throws, "WrongType" gives an int and "Slow" takes a fifth
// of a second to give 1.
class ScriptedFingerprint : public Talvo::CompoundCalculator
{
public:
    ScriptedFingerprint(const Talvo::CalculatorInfo& info,
        const NexaBase::ParameterList* parameters,
        const std::map<std::string, Talvo::PropertyKey>& keys,
        const Talvo::CalculatorCreationPolicy& policy)
        : Talvo::CompoundCalculator(info, parameters, keys, policy),
          mFingerprint(getMyPropertyKey("M_FINGERPRINT"))
    { }

    void calcForCompound(Talvo::Compound& compound) override
    {
        const Talvo::PropertyKey nameKey =
            Talvo::PropertyManager::instance().getReadPropertyKey("M_NAME");
        const std::string name = compound.searchProperty(nameKey)->toString("");
        if (name == "Throws")
            throw std::runtime_error("scripted failure");
        if (name == "WrongType") {
            compound.setProperty(mFingerprint, new NexaBase::ScalarAny<int>(1));
            return;
        }
        std::vector<bool> bits;
        if (name == "Propane")
            bits = {true, false, true};
        else if (name == "PENTANE")
            bits = {false, false, true};
        else if (name == "Long")
            bits = {false, true, false, true, true};
        else if (name == "Short")
            bits = {true};
        else if (name == "Slow") {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            bits = {true};
        }
        auto* vector = new NexaBase::VectorAny(NexaBase::ScalarAny<bool>(false));
        for (bool b : bits)
            vector->push_back(new NexaBase::ScalarAny<bool>(b));
        compound.setProperty(mFingerprint, vector);
    }

private:
    Talvo::PropertyKey mFingerprint;
};

// Registers the scripted calculator under "CalcFingerprint" while it lives
// and the CSRML calculators module's own again after. Each test gets its
// own subgraph file path, hence its own fingerprint key: the scripted
// calculator is the one that computes it.
struct ScriptedFingerprintInPlace
{
    ScriptedFingerprintInPlace()
    {
        Talvo::PropertyManager::instance().registerCalculatorCreator(
            new Talvo::CalculatorCreatorImpl<ScriptedFingerprint>(), "CalcFingerprint");
    }
    ~ScriptedFingerprintInPlace()
    {
        Talvo::PropertyManager::instance().registerCalculatorCreator(
            new Talvo::CalculatorCreatorImpl<Talvo::CalcFingerprint>(), "CalcFingerprint");
    }
};
