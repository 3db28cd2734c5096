// The calculator frame: "Bitlength", the working copy and its charge
// normalisation, the result on the compound, the failure path.

#include "CalcMDLKeys.h"
#include "KeyTestSupport.h"

#include <NexaBase/Logging.h>
#include <NexaBase/ParameterList.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/CalculationFailedException.h>
#include <Talvo/Group.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/PropertyManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Looks up the property key by its name alone; every test in this file reaches properties through
// it.
Talvo::PropertyKey calculable(const char* name)
{
    return Talvo::PropertyManager::instance().getCalculablePropertyKey(name, "", "");
}

// The function-local static reads the SD file once, on first use, and every test here then takes
// its structures from that one reader.
const KeyTest::Structures& sdf()
{
    static const KeyTest::Structures structures("frame.sdf");
    return structures;
}

// The "Basic" text gives 166 characters, and "Extended" gives 320 with the same first 166 and at
// least one '1' after them.
TEST(Bitlength, BasicCutsTheTextExtendedAddsTheBitsOtherTextsLeaveThemZero)
{
    auto benzene = sdf().get("benzene");
    const std::string basic = KeyTest::keysOf(*benzene, "Basic");
    ASSERT_EQ(basic.size(), 166u);
    EXPECT_EQ(basic[162], '1'); // key 163, six-membered ring

    const std::string extended = KeyTest::keysOf(*benzene, "Extended");
    ASSERT_EQ(extended.size(), 320u);
    EXPECT_EQ(extended.substr(0, 166), basic);
    EXPECT_NE(extended.substr(166).find('1'), std::string::npos);

    // The name must match exactly: other case, an empty text and a leading space all miss both
    // names, yet still yield 320 characters with the first 166 as for "Basic" and characters 167
    // to 320 all '0'.
    for (const char* other : {"basic", "extended", "", "Long", " Basic"}) {
        const std::string keys = KeyTest::keysOf(*benzene, other);
        ASSERT_EQ(keys.size(), 320u) << '"' << other << '"';
        EXPECT_EQ(keys.substr(0, 166), basic) << '"' << other << '"';
        EXPECT_EQ(keys.substr(166), std::string(154, '0')) << '"' << other << '"';
    }
}

TEST(Bitlength, AnEmptyCompoundSetsNoKey)
{
    auto fromFile = sdf().get("empty");
    Talvo::Compound byHand;
    // Both a compound read from the file and a default-constructed one must give text of full
    // length that is all '0'.
    for (Talvo::Compound* empty : {fromFile.get(), &byHand}) {
        EXPECT_EQ(KeyTest::keysOf(*empty, "Basic"), std::string(166, '0'));
        EXPECT_EQ(KeyTest::keysOf(*empty, "Extended"), std::string(320, '0'));
    }
}

// Charge-separated S=O read from an SD file in both atom orders.
TEST(ChargeNormalisation, SulfoxideFromSdInBothAtomOrders)
{
    // Key 60 (S=O) must be set while key 40 (S-O) and key 49 (a charged atom) stay clear,
    // whichever atom of the charged pair comes first.
    for (const char* name : {"dmso_charged", "dmso_charged_reversed"}) {
        auto compound = sdf().get(name);
        const std::string keys = KeyTest::keysOf(*compound, "Basic");
        EXPECT_EQ(keys[60 - 1], '1') << name << ": S=O";
        EXPECT_EQ(keys[40 - 1], '0') << name << ": no S-O";
        EXPECT_EQ(keys[49 - 1], '0') << name << ": no charge";
    }
}

// Charges and bond orders are recorded before the keys are computed and compared after, so
// normalisation must work on a copy and leave the compound as it was.
TEST(WorkingCopy, TheCompoundKeepsItsChargesAndOrdersAndGainsOnlyTheKeys)
{
    auto compound = KeyTest::smiles().get("dimethyl_sulfone_charged");
    const Talvo::PropertyKey charge = calculable("A_FORMALCHARGE");
    const Talvo::PropertyKey order = calculable("B_BOORD");
    std::vector<int> charges, orders;
    for (const Talvo::Atom* a : compound->atoms())
        charges.push_back(a->getProperty(charge)->toInt());
    for (const Talvo::SigmaSys* b : compound->bonds())
        orders.push_back(b->getProperty(order)->toInt());
    // Without a -1 charge the compound would have nothing to normalise, so the test requires one.
    ASSERT_NE(std::count(charges.begin(), charges.end(), -1), 0);

    KeyTest::registerCalculator();
    const Talvo::PropertyKey keys = calculable("M_MDLKEYS");
    // The keys must be absent here; getProperty then produces them through the calculator
    // registered just above.
    ASSERT_EQ(compound->searchProperty(keys), nullptr);
    const std::string bits = compound->getProperty(keys)->toString(NexaBase::Any::SEPARATOR);
    EXPECT_EQ(bits[60 - 1], '1');

    std::vector<int> chargesAfter, ordersAfter;
    for (const Talvo::Atom* a : compound->atoms())
        chargesAfter.push_back(a->getProperty(charge)->toInt());
    for (const Talvo::SigmaSys* b : compound->bonds())
        ordersAfter.push_back(b->getProperty(order)->toInt());
    EXPECT_EQ(chargesAfter, charges);
    EXPECT_EQ(ordersAfter, orders);
    // After getProperty, the keys stay on the compound as a string value.
    ASSERT_NE(compound->searchProperty(keys), nullptr);
    EXPECT_EQ(compound->searchProperty(keys)->getTypeString(), "StringAny");
}

// Collects the messages of one logger.
class Collect : public NexaBase::Logging::Handler
{
public:
    // Messages are appended in the order the logger passes them on.
    std::vector<NexaBase::Logging::Message> messages;

protected:
    void handle_impl(const NexaBase::Logging::Message& m) override { messages.push_back(m); }
};

TEST(Failure, AnUnreadablePropertyLogsOneLineThrowsAndStoresNothing)
{
    auto compound = KeyTest::smiles().get("ethanol");
    // Atom 1's formal charge becomes a text that cannot be read as an int.
    compound->getAtomByIndex(1).setProperty(
        calculable("A_FORMALCHARGE"), new NexaBase::ScalarAny<std::string>("none"));
    NexaBase::ParameterList parameters;
    parameters.set("Bitlength", new NexaBase::ScalarAny<std::string>("Basic"));
    const Talvo::PropertyKey keys = calculable("M_MDLKEYS");
    Talvo::CalcMDLKeys calculator(Talvo::CalculatorInfo("CalcMDLKeys", ""), &parameters,
        {{"M_MDLKEYS", keys}}, Talvo::CalculatorCreationPolicy());
    Collect collect;
    calculator.logger().addHandler(&collect);

    EXPECT_THROW(calculator.calcForCompound(*compound), Talvo::CalculationFailedException);
    // The handler comes off before any ASSERT can return early, so the logger is never left
    // holding the local collect.
    calculator.logger().removeHandler(&collect);

    EXPECT_EQ(compound->searchProperty(keys), nullptr);
    // Exactly one message is expected, at FAILURE level, and its text names the bad value.
    ASSERT_EQ(collect.messages.size(), 1u);
    EXPECT_EQ(collect.messages[0].level, unsigned(NexaBase::Logging::FAILURE));
    EXPECT_NE(collect.messages[0].text.find("none"), std::string::npos) << collect.messages[0].text;
}

// The calculator here is built directly with its own parameters, so no registration is involved.
TEST(Calculator, ComputedDirectlyStoresTheKeysOnTheCompound)
{
    NexaBase::ParameterList parameters;
    parameters.set("Bitlength", new NexaBase::ScalarAny<std::string>("Extended"));
    const Talvo::PropertyKey keys = calculable("M_MDLKEYS");
    Talvo::CalcMDLKeys calculator(Talvo::CalculatorInfo("CalcMDLKeys", ""), &parameters,
        {{"M_MDLKEYS", keys}}, Talvo::CalculatorCreationPolicy());
    auto water = KeyTest::smiles().get("water");
    calculator.calcForCompound(*water);
    ASSERT_NE(water->searchProperty(keys), nullptr);
    const std::string bits = water->searchProperty(keys)->toString(NexaBase::Any::SEPARATOR);
    EXPECT_EQ(bits.size(), 320u);
    // Key 164 is the oxygen key (z == 8), set by water's one O.
    EXPECT_EQ(bits[164 - 1], '1');
}

// A calculator under a name the library keeps no defaults for has no
// "Bitlength" at all: the text keeps 320 characters without extended bits.
TEST(Calculator, AMissingBitlengthIsNeitherBasicNorExtended)
{
    // With no parameter list and a name without defaults, "Bitlength" is absent.
    const Talvo::PropertyKey keys = calculable("M_MDLKEYS");
    Talvo::CalcMDLKeys calculator(Talvo::CalculatorInfo("CalcMDLKeysWithoutDefaults", ""), nullptr,
        {{"M_MDLKEYS", keys}}, Talvo::CalculatorCreationPolicy());
    ASSERT_EQ(calculator.getMyControlParameter("Bitlength"), nullptr);
    auto benzene = KeyTest::smiles().get("benzene");
    calculator.calcForCompound(*benzene);
    const std::string bits = benzene->searchProperty(keys)->toString(NexaBase::Any::SEPARATOR);
    // A missing "Bitlength" acts like an unrecognised text: 320 characters, with every character
    // after key 166 at '0'.
    ASSERT_EQ(bits.size(), 320u);
    EXPECT_EQ(bits[163 - 1], '1');
    EXPECT_EQ(bits.substr(166), std::string(154, '0'));
}

TEST(AromaticRing, AllAtomsAromaticAndTheEmptyGroup)
{
    // The empty group counts as an aromatic ring, since it has no atom that is not aromatic.
    EXPECT_TRUE(Talvo::isAromaticRing(Talvo::Group()));
    const Talvo::PropertyKey sssr = calculable("M_G_SSSR");
    auto benzene = KeyTest::smiles().get("benzene");
    auto cyclohexane = KeyTest::smiles().get("cyclohexane");
    // Each ring set must hold exactly one ring before index 0 is read.
    ASSERT_EQ(benzene->getGroups(sssr)->size(), 1u);
    ASSERT_EQ(cyclohexane->getGroups(sssr)->size(), 1u);
    EXPECT_TRUE(Talvo::isAromaticRing((*benzene->getGroups(sssr))[0]));
    EXPECT_FALSE(Talvo::isAromaticRing((*cyclohexane->getGroups(sssr))[0]));
}

} // namespace
