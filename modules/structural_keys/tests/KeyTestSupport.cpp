/*
 * Shared helpers for the key tests. keysOf registers CalcMDLKeys if it is missing, sets the
 * description's Bitlength parameter from text and reads M_MDLKEYS of the compound back as a
 * string. Structures loads a fixture into a Source, indexes its records by name and hands out
 * copies of them. smiles() keeps one such index for keys.smi.
 */
#include "KeyTestSupport.h"

#include "CalcMDLKeys.h"

#include <NexaBase/Any.h>
#include <Talvo/CalculatorDescription.h>
#include <Talvo/PropertyManager.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace KeyTest {

void registerCalculator()
{
    // Skips registering again when module init or an earlier call already did.
    if (!Talvo::PropertyManager::instance().hasCalculatorCreator("CalcMDLKeys"))
        Talvo::CalcMDLKeys::registerCreator();
}

std::string fixture(const std::string& file)
{
    return std::string(FIXTURE_DIR) + "/" + file;
}

std::string keysOf(Talvo::Compound& compound, const std::string& bitlength)
{
    registerCalculator();
    Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
    Talvo::CalculatorDescription description =
        manager.createCalculatorDescription("CalcMDLKeys", "");
    NexaBase::Any* parameter = description.getParameter("Bitlength");
    if (!parameter)
        throw std::runtime_error("CalcMDLKeys has no parameter Bitlength");
    parameter->fromString(bitlength, NexaBase::Any::SEPARATOR);
    const Talvo::PropertyKey key = manager.getCalculablePropertyKey("M_MDLKEYS", description);
    return compound.getProperty(key)->toString(NexaBase::Any::SEPARATOR);
}

Structures::Structures(const std::string& file)
{
    if (!mSource.append(fixture(file)))
        throw std::runtime_error("cannot read the fixture " + file);
    // Each name maps to its record id; a name used twice keeps the later record's id.
    for (Talvo::URId id = 0; id < mSource.base_size(); ++id)
        mIds[mSource.getNameByURId(id)] = id;
}

std::unique_ptr<Talvo::Compound> Structures::get(const std::string& name) const
{
    const auto it = mIds.find(name);
    if (it == mIds.end())
        throw std::runtime_error("no record " + name + " in the fixture");
    const Talvo::Source::Ref ref = mSource.getRefByURId(it->second);
    if (!ref.compound())
        throw std::runtime_error("the record " + name + " does not parse");
    // Returns a copy, so a test that sets properties on its compound, as the complexity test does,
    // leaves the shared record unchanged.
    return std::make_unique<Talvo::Compound>(*ref.compound());
}

const Structures& smiles()
{
    // Function-local static: the file is read on the first call only, and if the constructor
    // throws, the next call tries again.
    static const Structures structures("keys.smi");
    return structures;
}

} // namespace KeyTest
