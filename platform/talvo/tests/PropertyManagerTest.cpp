/*
 * Tests how PropertyManager turns property names and calculator descriptions into keys, and how a
 * compound computes a calculable property through the calculator its key names. Equal requests
 * give equal keys, and each key keeps its own copy of the description's parameters. Creators
 * registered under a calculator name supply parameter defaults and the properties they offer, and
 * a later creator under the same name serves requests made afterwards. All tests share one
 * process-wide PropertyManager, so registrations made in one test stay visible in the others.
 */
#include "TestSupport.h"

#include <Talvo/CalculationFailedException.h>
#include <Talvo/CalculatorCreatorImpl.h>
#include <Talvo/CompoundCalculator.h>
#include <Talvo/PropertyManager.h>

#include <NexaBase/ExceptionBase.h>
#include <NexaBase/Logging.h>
#include <NexaBase/ScalarAny.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Talvo;

namespace {

// Each call returns the same instance, so creators registered in one test remain registered for
// the tests that run after it.
PropertyManager& pm()
{
    return PropertyManager::instance();
}

std::string text(const NexaBase::Any* v)
{
    // A null value prints as "<null>", so a missing parameter fails the comparison instead of
    // being dereferenced.
    return v ? v->toString(NexaBase::Any::SEPARATOR) : "<null>";
}

// Its calculation does nothing; its creators are used only for the parameters and properties they
// declare.
class KeysStandIn : public CompoundCalculator
{
public:
    using CompoundCalculator::CompoundCalculator;
    void calcForCompound(Compound&) override { }
};

// The structural keys module registers "CalcMDLKeys" with this signature;
// the library knows its defaults and property only from the creator.
void registerKeysCreator()
{
    // The check keeps the several tests that call this helper from registering a second creator
    // under the same name. The signature gives Bitlength the default Basic, with Basic and
    // Extended as its values, and offers the property M_MDLKEYS.
    if (!pm().hasCalculatorCreator("CalcMDLKeys"))
        pm().registerCalculatorCreator(
            new CalculatorCreatorImpl<KeysStandIn>(
                {{{"Bitlength", "Basic", {"Basic", "Extended"}}}, {"M_MDLKEYS"}}),
            "CalcMDLKeys");
}

// The CSRML calculators module registers "CalcFingerprint" and "CalcJOV"
// with these signatures: a file parameter that must be given, and a rule.
void registerSubgraphCreators()
{
    // Only CalcJOV is checked because both creators are always registered together. The true on
    // CSRML_FILE marks the parameter that must be given; its default stays empty, as the last
    // check of the next test shows.
    if (!pm().hasCalculatorCreator("CalcJOV")) {
        pm().registerCalculatorCreator(
            new CalculatorCreatorImpl<KeysStandIn>(
                {{{"CSRML_FILE", "", {}, true}, {"RULE", ""}}, {"M_JOV_MATCHING_GROUPS"}}),
            "CalcJOV");
        pm().registerCalculatorCreator(new CalculatorCreatorImpl<KeysStandIn>(
                                           {{{"CSRML_FILE", "", {}, true}}, {"M_FINGERPRINT"}}),
            "CalcFingerprint");
    }
}

TEST(PropertyManager, EqualRequestsGiveEqualKeys)
{
    EXPECT_EQ(
        pm().getReadPropertyKey("A_ISOTOPE"), pm().getCalculablePropertyKey("A_ISOTOPE", "", ""));
    EXPECT_NE(pm().getReadPropertyKey("A_ISOTOPE"), pm().getReadPropertyKey("A_AROMATIC"));
    registerKeysCreator();
    // Version "1.0", an empty version and no calculator name at all give the same key, because the
    // calculator is found from M_MDLKEYS and its parameters are filled from the creator's
    // defaults.
    PropertyKey keys = pm().getCalculablePropertyKey("M_MDLKEYS", "CalcMDLKeys", "1.0");
    EXPECT_EQ(keys, pm().getCalculablePropertyKey("M_MDLKEYS", "CalcMDLKeys", ""));
    EXPECT_EQ(keys, pm().getCalculablePropertyKey("M_MDLKEYS", "", ""));
    EXPECT_EQ(keys,
        pm().getCalculablePropertyKey(
            "M_MDLKEYS", pm().createCalculatorDescription("CalcMDLKeys", "1.0")));
    EXPECT_EQ(keys.description().calculatorName(), "CalcMDLKeys");
    EXPECT_EQ(text(keys.description().parameter("Bitlength")), "Basic");

    // From several threads at once.
    std::vector<PropertyKey> seen(8);
    std::vector<std::thread> threads;
    // No creator for CalcThreaded is registered here, yet eight threads requesting its key at once
    // must all get the same key.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &seen] {
            // Each thread writes only its own slot, so seen needs no lock; the joins below happen
            // before any slot is read.
            seen[t] = pm().getCalculablePropertyKey("M_THREADED", "CalcThreaded", "");
        });
    for (auto& t : threads)
        t.join();
    for (const PropertyKey& k : seen)
        EXPECT_EQ(k, seen[0]);
}

TEST(PropertyManager, DescriptionsKeepSnapshotsOfTheirParameters)
{
    registerSubgraphCreators();
    // Both parameters come from the creator's signature as string holders, which makes the casts
    // below valid.
    CalculatorDescription d = pm().createCalculatorDescription("CalcJOV", "1.0");
    ASSERT_NE(
        dynamic_cast<NexaBase::AnyDataHolder<std::string>*>(d.getParameter("CSRML_FILE")), nullptr);
    ASSERT_NE(dynamic_cast<NexaBase::AnyDataHolder<std::string>*>(d.getParameter("RULE")), nullptr);
    EXPECT_EQ(d.getParameter("NO_SUCH"), nullptr);
    auto set = [&d](const char* name, const char* value) {
        dynamic_cast<NexaBase::AnyDataHolder<std::string>*>(d.getParameter(name))->setValue(value);
    };
    set("CSRML_FILE", "/data/a.xml");
    set("RULE", "s1");
    PropertyKey k1 = pm().getCalculablePropertyKey("M_JOV_MATCHING_GROUPS", d);
    set("RULE", "s2");
    // The description now says s2, but k1 still says s1, so each key holds a copy of the
    // parameters taken when it was made.
    PropertyKey k2 = pm().getCalculablePropertyKey("M_JOV_MATCHING_GROUPS", d);
    EXPECT_NE(k1, k2);
    EXPECT_EQ(text(k1.description().parameter("RULE")), "s1");
    EXPECT_EQ(text(k2.description().parameter("RULE")), "s2");
    set("RULE", "s1");
    // Setting RULE back to s1 returns k1 itself, so keys are matched on the parameter values and
    // not on the description object.
    EXPECT_EQ(pm().getCalculablePropertyKey("M_JOV_MATCHING_GROUPS", d), k1);
    registerKeysCreator();
    CalculatorDescription mdl = pm().createCalculatorDescription("CalcMDLKeys", "1.0");
    EXPECT_EQ(text(mdl.getParameter("Bitlength")), "Basic");
    // A required file parameter with no value gives its empty default, not a null pointer.
    EXPECT_EQ(
        text(pm().createCalculatorDescription("CalcFingerprint", "1.0").getParameter("CSRML_FILE")),
        "");
}

// A calculator that writes the number of atoms, or fails on demand.
class CalcCount : public CompoundCalculator
{
public:
    // The constructor takes what CalculatorCreatorImpl passes; the output key is resolved once
    // here, and made counts every construction.
    CalcCount(const CalculatorInfo& i, const NexaBase::ParameterList* p,
        const std::map<std::string, PropertyKey>& k, const CalculatorCreationPolicy& c)
        : CompoundCalculator(i, p, k, c), mOut(getMyPropertyKey("M_COUNT"))
    {
        ++made;
    }
    void calcForCompound(Compound& c) override
    {
        ++runs;
        // MODE is declared by no creator, so it exists only when a key's description sets it;
        // otherwise mode is empty and counting goes ahead.
        std::string mode =
            getMyControlParameter("MODE") ? getMyControlParameter("MODE")->toString("") : "";
        if (mode == "fail") {
            logger().failure() << "counting refused" << std::endl;
            // The exception carries this calculator, which is how the caller later reads
            // calculatorName() and finds the name in what().
            throw CalculationFailedException(*this, "");
        }
        // Compounds from SMILES carry their hydrogens as atoms: "CC" has 2 carbons and 6
        // hydrogens, giving 8, and "C" gives 5.
        c.setProperty(mOut, new NexaBase::ScalarAny<int>(static_cast<int>(c.nAtom())));
    }
    static std::atomic<int> made, runs;

private:
    PropertyKey mOut;
};
// The counters are static and shared by every test, so tests compare values taken before and after
// instead of absolute counts.
std::atomic<int> CalcCount::made{0};
std::atomic<int> CalcCount::runs{0};

TEST(CalculatorFrame, ComputesOnFirstReadAndStores)
{
    pm().registerCalculatorCreator(new CalculatorCreatorImpl<CalcCount>(), "CalcCount");
    EXPECT_TRUE(pm().hasCalculatorCreator("CalcCount"));
    PropertyKey k = pm().getCalculablePropertyKey("M_COUNT", "CalcCount", "1.0");
    auto c = Compound::fromSmiles("CC");
    int before = CalcCount::runs;
    int madeBefore = CalcCount::made;
    // searchProperty only looks up a stored value, while getProperty runs the calculator when
    // nothing is stored yet.
    EXPECT_EQ(c->searchProperty(k), nullptr);
    EXPECT_EQ(c->getProperty(k)->toInt(), 8);
    EXPECT_EQ(c->getProperty(k)->toInt(), 8);
    EXPECT_EQ(CalcCount::runs - before, 1); // stored after the first read
    auto d = Compound::fromSmiles("C");
    EXPECT_EQ(d->getProperty(k)->toInt(), 5);
    EXPECT_EQ(CalcCount::made - madeBefore, 1); // one calculator serves every compound
}

TEST(CalculatorFrame, FailureThrowsAndStoresNothing)
{
    pm().registerCalculatorCreator(new CalculatorCreatorImpl<CalcCount>(), "CalcCount");
    // The description is built by hand, so MODE is present only because it is set here, to make
    // the calculator fail.
    CalculatorDescription d("CalcCount", "1.0");
    d.setParameter("MODE", NexaBase::ScalarAny<std::string>("fail"));
    PropertyKey k = pm().getCalculablePropertyKey("M_COUNT", d);
    auto c = Compound::fromSmiles("CC");
    EXPECT_THROW(c->getProperty(k), CalculationFailedException);
    EXPECT_EQ(c->searchProperty(k), nullptr);
    // Since the failure stored nothing, this second read runs the calculator again and throws
    // again.
    try {
        c->getProperty(k);
    } catch (const CalculationFailedException& e) {
        EXPECT_EQ(e.calculatorName(), "CalcCount");
        EXPECT_NE(std::string(e.what()).find("CalcCount"), std::string::npos);
    }
}

TEST(CalculatorFrame, MissingCalculatorIsReported)
{
    // A key for a calculator nobody registered can still be made; the error only comes when a
    // value is read.
    PropertyKey k = pm().getCalculablePropertyKey("M_NOTHING", "CalcNobody", "1.0");
    auto c = Compound::fromSmiles("C");
    EXPECT_THROW(c->getProperty(k), NexaBase::ExceptionBase);
    // A compound calculator refuses other objects.
    pm().registerCalculatorCreator(new CalculatorCreatorImpl<CalcCount>(), "CalcCount");
    PropertyKey count = pm().getCalculablePropertyKey("M_COUNT", "CalcCount", "1.0");
    // The key is valid for compounds, but asking an atom for it throws.
    EXPECT_THROW(c->getAtomByIndex(0).getProperty(count), NexaBase::ExceptionBase);
}

// Reads its parameter: the default unless the key says otherwise.
class CalcParam : public CompoundCalculator
{
public:
    using CompoundCalculator::CompoundCalculator;
    void calcForCompound(Compound& c) override
    {
        // The parameter is read without a null check, so it must always come either from the key
        // or from the creator's default.
        c.setProperty(getMyPropertyKey("M_MDLKEYS"),
            new NexaBase::ScalarAny<std::string>(getMyControlParameter("Bitlength")->toString("")));
    }
};

// This replaces the creator registered under CalcMDLKeys with one whose calculator writes its
// Bitlength value.
TEST(CalculatorFrame, ControlParametersHaveDefaults)
{
    // The defaults come from the creator, not from the library.
    pm().registerCalculatorCreator(
        new CalculatorCreatorImpl<CalcParam>(
            {{{"Bitlength", "Basic", {"Basic", "Extended"}}}, {"M_MDLKEYS"}}),
        "CalcMDLKeys");
    auto c = Compound::fromSmiles("C");
    EXPECT_EQ(
        text(c->getProperty(pm().getCalculablePropertyKey("M_MDLKEYS", "CalcMDLKeys", "1.0"))),
        "Basic");
    CalculatorDescription d = pm().createCalculatorDescription("CalcMDLKeys", "1.0");
    // Only the copied description changes, so the key made from it differs from the one with the
    // default.
    d.getParameter("Bitlength")->fromString("Extended", "");
    EXPECT_EQ(text(c->getProperty(pm().getCalculablePropertyKey("M_MDLKEYS", d))), "Extended");
}

// Writes which of two creators made it, with its parameter "SIDE".
template<int Which>
class CalcWho : public CompoundCalculator
{
public:
    using CompoundCalculator::CompoundCalculator;
    void calcForCompound(Compound& c) override
    {
        // The written value joins the creator's number and SIDE, e.g. "1:left" for the first
        // creator with the default.
        c.setProperty(getMyPropertyKey("M_WHO"),
            new NexaBase::ScalarAny<std::string>(
                std::to_string(Which) + ":" + getMyControlParameter("SIDE")->toString("")));
    }
};

TEST(CalculatorFrame, ALaterCreatorServesNewRequestsWithTheSignatureKept)
{
    pm().registerCalculatorCreator(
        new CalculatorCreatorImpl<CalcWho<1>>({{{"SIDE", "left"}}, {"M_WHO"}}), "CalcWho");
    // Found by its property; a key without the parameter gets the default
    // when the calculator is made.
    PropertyKey byProperty = pm().getCalculablePropertyKey("M_WHO", "", "");
    PropertyKey bare =
        pm().getCalculablePropertyKey("M_WHO", CalculatorDescription("CalcWho", "1.0"));
    EXPECT_EQ(text(Compound::fromSmiles("C")->getProperty(byProperty)), "1:left");
    EXPECT_EQ(text(Compound::fromSmiles("C")->getProperty(bare)), "1:left");
    // A stand-in without a signature of its own keeps the one before it.
    pm().registerCalculatorCreator(new CalculatorCreatorImpl<CalcWho<2>>(), "CalcWho");
    // Keys made before the second registration are now served by the later creator, and SIDE still
    // takes the default left from the first signature.
    EXPECT_EQ(text(Compound::fromSmiles("C")->getProperty(byProperty)), "2:left");
    EXPECT_EQ(text(Compound::fromSmiles("C")->getProperty(bare)), "2:left");
    ASSERT_NE(pm().calculatorEntry("CalcWho"), nullptr);
    EXPECT_EQ(pm().calculatorEntry("CalcWho")->parameters.at(0).text, "left");
    // Looking up by property and by name give the same entry, so both kinds of key reach the same
    // creator.
    EXPECT_EQ(pm().calculatorForProperty("M_WHO"), pm().calculatorEntry("CalcWho"));
}

} // namespace
