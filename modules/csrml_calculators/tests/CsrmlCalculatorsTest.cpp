// Subgraph records and the calculators "CalcFingerprint" and "CalcJOV".

#include <Talvo/CalculationFailedException.h>
#include <Talvo/Compound.h>
#include <CsrmlCalculators/CsrmlCalculators.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <CSRML/Subgraph.h>

#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Talvo;

namespace {

// Sample holds 60 subgraphs, the first with the nick Alcohol, as the first test checks.
const std::string Dir = std::string(FIXTURE_DIR) + "/csrml/";
const std::string Sample = SAMPLE_CSRML;

// ASSERT_NE returns from this helper only, so the caller goes on with the parameter left unset.
void setText(CalculatorDescription& d, const char* name, const std::string& text)
{
    auto* holder = dynamic_cast<NexaBase::AnyDataHolder<std::string>*>(d.getParameter(name));
    ASSERT_NE(holder, nullptr) << name;
    holder->value() = text;
}

// The key depends on the whole description, so each file path gives its own property key.
PropertyKey fingerprintKey(const std::string& csrml)
{
    registerCsrmlCalculators();
    PropertyManager& pm = PropertyManager::instance();
    CalculatorDescription d = pm.createCalculatorDescription("CalcFingerprint", "1.0");
    setText(d, "CSRML_FILE", csrml);
    return pm.getCalculablePropertyKey("M_FINGERPRINT", d);
}

PropertyKey groupsKey(const std::string& csrml, const std::string& rule)
{
    registerCsrmlCalculators();
    PropertyManager& pm = PropertyManager::instance();
    CalculatorDescription d = pm.createCalculatorDescription("CalcJOV", "1.0");
    setText(d, "CSRML_FILE", csrml);
    setText(d, "RULE", rule);
    return pm.getCalculablePropertyKey("M_JOV_MATCHING_GROUPS", d);
}

// Reads the fingerprint element by element and checks that its packed bit view agrees.
std::vector<bool> fingerprint(const Compound& c, const PropertyKey& key)
{
    // The property must be a VectorAny; dynamic_cast on a reference throws std::bad_cast
    // otherwise.
    const auto& v = dynamic_cast<const NexaBase::VectorAny&>(*c.getProperty(key));
    std::vector<bool> bits;
    for (unsigned i = 0; i < v.size(); ++i)
        bits.push_back(dynamic_cast<const NexaBase::ScalarAny<bool>&>(v[i]).toBool());
    // Held as a bit per subgraph, which reads as the elements do.
    EXPECT_NE(v.bits(), nullptr);
    // Guarded because EXPECT_NE does not stop the test on a null view.
    if (v.bits()) {
        EXPECT_EQ(*v.bits(), bits);
    }
    return bits;
}

// The reference lives in the compound's stored property.
const GroupContainer& groups(const Compound& c, const PropertyKey& key)
{
    // Throws std::bad_cast if the property is not a GroupContainer scalar.
    return dynamic_cast<const NexaBase::ScalarAny<GroupContainer>&>(*c.getProperty(key)).value();
}

// Registering first makes the CSRML suffixes openable as a Source.
boost::shared_ptr<Source> open(const std::string& path)
{
    registerCsrmlCalculators();
    boost::shared_ptr<Source> s(new Source());
    s->append(path);
    return s;
}

// Every structure of the fixtures with its expected row of hits against
// match.xml, in the file's subgraph order: phenol_like, aliphatic_co, a_x,
// q, c_any_o, c_double_o, o_h, ring, invalid.
struct Row
{
    const char* file;
    // The record id within the file.
    unsigned record;
    const char* name;
    // One entry per subgraph of match.xml, 1 for a hit.
    std::vector<bool> hits;
};

// Built once and shared by the tests.
const std::vector<Row>& rows()
{
    static const std::vector<Row> r = {
        {"structures.smi", 0, "phenol", {1, 0, 0, 1, 1, 0, 1, 1, 0}},
        {"structures.smi", 1, "benzene", {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"structures.smi", 2, "cyclohexanol", {0, 1, 0, 1, 1, 0, 1, 0, 0}},
        {"structures.smi", 3, "chlorobenzene", {0, 0, 1, 1, 0, 0, 0, 1, 0}},
        {"structures.smi", 4, "acetone", {0, 0, 0, 1, 1, 1, 0, 0, 0}},
        {"structures.smi", 5, "methane", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Drawn without hydrogens: the compound carries them explicitly.
        {"ethanol_no_h.sdf", 0, "ethanol", {0, 1, 0, 1, 1, 0, 1, 0, 0}},
    };
    return r;
}

} // namespace

TEST(CsrmlSource, ReadsSubgraphsAsRecords)
{
    auto source = open(Sample);
    // base_size counts the records, one per subgraph.
    ASSERT_FALSE(source->empty());
    EXPECT_EQ(source->base_size(), 60u);
    const Source::Ref ref = source->getRefByURId(0);
    const auto subgraph = ref.as<CSRML::Subgraph>();
    ASSERT_TRUE(subgraph);
    EXPECT_EQ(subgraph->getNick(), "Alcohol");
    EXPECT_EQ(source->getNameByURId(0), "Alcohol");
    // rfind from position 0 tests that the text starts with the element.
    EXPECT_EQ(source->getText(0).rfind("<subgraph", 0), 0u);
    EXPECT_NE(source->getText(0).find("nick=\"Alcohol\""), std::string::npos);

    // The record keeps its subgraph alive after the source is gone.
    boost::shared_ptr<CSRML::Subgraph> kept = source->getRefByURId(59).as<CSRML::Subgraph>();
    const std::string nick = kept->getNick();
    // The nick copied before the reset is compared against the subgraph the shared pointer still
    // holds.
    source.reset();
    EXPECT_EQ(kept->getNick(), nick);
}

TEST(CsrmlSource, BadFilesLeaveTheSourceEmpty)
{
    for (const char* file : {"malformed.xml", "no_subgraphs.csrml", "missing.xml"}) {
        SCOPED_TRACE(file);
        // Malformed, subgraph-free or missing files give an empty source rather than an exception.
        EXPECT_TRUE(open(Dir + file)->empty());
    }
    // Invalid subgraphs stay records, so record ids match fingerprint positions.
    EXPECT_EQ(open(Dir + "match.xml")->base_size(), 9u);
}

TEST(CsrmlCalculators, FingerprintsGiveTheExpectedHits)
{
    // Built once; the same key serves every row.
    const PropertyKey key = fingerprintKey(Dir + "match.xml");
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const auto source = open(Dir + row.file);
        const Source::Ref ref = source->getRefByURId(row.record);
        ASSERT_TRUE(ref.compound());
        // For phenol, record 0, the row reads hits for phenol_like, q, c_any_o, o_h and ring.
        EXPECT_EQ(fingerprint(*ref.compound(), key), row.hits);
    }
}

TEST(CsrmlCalculators, GroupsAgreeWithTheFingerprintOnEveryPair)
{
    const std::string file = Dir + "match.xml";
    // The subgraphs opened as a source give the ids in fingerprint order.
    const auto subgraphs = open(file);
    const PropertyKey fp = fingerprintKey(file);
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const auto source = open(Dir + row.file);
        const Compound& c = *source->getRefByURId(row.record).compound();
        const std::vector<bool> bits = fingerprint(c, fp);
        // One bit per record of the CSRML source, invalid subgraphs included.
        ASSERT_EQ(bits.size(), subgraphs->base_size());
        for (unsigned i = 0; i < bits.size(); ++i) {
            const auto subgraph = subgraphs->getRefByURId(i).as<CSRML::Subgraph>();
            // Each subgraph's id serves as the RULE, so CalcJOV runs once per subgraph and
            // compound.
            const GroupContainer& g = groups(c, groupsKey(file, subgraph->getId()));
            EXPECT_EQ(bits[i], !g.empty()) << subgraph->getId();
            for (const Group& group : g)
                for (const Talvo::Atom* a : group)
                    EXPECT_EQ(&c.getAtomByIndex(a->index()), a);
        }
    }
}

TEST(CsrmlCalculators, InvariantHoldsOnEveryFixturePair)
{
    // Fingerprint element i is true exactly when subgraph i has groups.
    for (const std::string& csrml : {Dir + "match.xml", Sample}) {
        const auto subgraphs = open(csrml);
        ASSERT_FALSE(subgraphs->empty());
        // One fingerprint key per CSRML file.
        const PropertyKey fp = fingerprintKey(csrml);
        for (const char* file : {"structures.smi", "ethanol_no_h.sdf"}) {
            const auto source = open(Dir + file);
            // maxURId is the last id, so the bound is inclusive.
            for (unsigned r = 0; r <= source->maxURId(); ++r) {
                const Compound& c = *source->getRefByURId(r).compound();
                const std::vector<bool> bits = fingerprint(c, fp);
                ASSERT_EQ(bits.size(), subgraphs->base_size());
                for (unsigned i = 0; i < bits.size(); ++i) {
                    const std::string id =
                        subgraphs->getRefByURId(i).as<CSRML::Subgraph>()->getId();
                    // The message names the file pair, record and subgraph of a mismatch.
                    EXPECT_EQ(bits[i], !groups(c, groupsKey(csrml, id)).empty())
                        << csrml << " " << file << " " << r << " " << id;
                }
            }
        }
    }
}

TEST(CsrmlCalculators, GroupsHoldTheMatchedAtoms)
{
    const std::string file = Dir + "match.xml";
    // The o_h group holds the hydrogen, so the compound built from this SMILES has hydrogens as
    // atoms.
    const auto phenol = Compound::fromSmiles("Oc1ccccc1");
    const GroupContainer& oh = groups(*phenol, groupsKey(file, "o_h"));
    // One O-H pair in phenol, hence one group.
    ASSERT_EQ(oh.size(), 1u);
    ASSERT_EQ(oh[0].nAtom(), 2u);
    // Group atoms come in match order: oxygen first, then its hydrogen.
    EXPECT_EQ(oh[0][0].element(), OXYGEN);
    EXPECT_EQ(oh[0][1].element(), HYDROGEN);
    EXPECT_TRUE(oh[0][0].hasBondWith(oh[0][1]));
    const GroupContainer& ring = groups(*phenol, groupsKey(file, "ring"));
    ASSERT_EQ(ring.size(), 1u);
    // One ring group of six atoms: the benzene ring.
    EXPECT_EQ(ring[0].nAtom(), 6u);

    // Unknown rule and invalid subgraph: no groups, no failure.
    EXPECT_TRUE(groups(*phenol, groupsKey(file, "no_such_rule")).empty());
    // invalid is a subgraph that cannot match, so it gives no groups either.
    EXPECT_TRUE(groups(*phenol, groupsKey(file, "invalid")).empty());
}

TEST(CsrmlCalculators, AnUnreadableFileFailsTheCalculation)
{
    // Methane needs no match; the file fails first.
    const auto methane = Compound::fromSmiles("C");
    // An empty path is the third case and fails with no CSRML file given.
    for (const std::string& file : {Dir + "missing.xml", Dir + "malformed.xml", std::string()}) {
        SCOPED_TRACE(file);
        // The failure surfaces when the property is asked for.
        EXPECT_THROW(methane->getProperty(fingerprintKey(file)), CalculationFailedException);
        EXPECT_THROW(methane->getProperty(groupsKey(file, "a")), CalculationFailedException);
    }
}
