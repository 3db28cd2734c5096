/*
 * Checks compiled subgraph queries from CSRML files against RDKit molecules. The fixture pattern
 * file is compiled once into a function-local static, and most tests look up its queries by
 * subgraph id. The case table drives three tests: the parameterised hit test, the fingerprint test
 * and the compile-at-use test. Further tests cover how embeddings are grouped, how queries are
 * shared between alike subgraphs, how the sample file compiles, how FileCache rereads and
 * remembers failures, and the match budget on a pathological chain.
 */
#include "ChainQuery.h"

#include <CSRML/CompiledFile.h>
#include <CSRML/FileCache.h>
#include <CSRML/Reader.h>

#include <GraphMol/MolOps.h>
#include <GraphMol/ROMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>

using namespace CSRML;

namespace {

// FIXTURE_DIR comes from the build as a string macro; the name is appended after a slash, so names
// may include a subdirectory such as "bad/".
std::string fixture(const std::string& name)
{
    return std::string(FIXTURE_DIR) + "/" + name;
}

// Molecules as the chemistry library hands them over: sanitised, with
// explicit hydrogens.
std::unique_ptr<RDKit::ROMol> molecule(const std::string& smiles, bool withHydrogens = true)
{
    // SmilesToMol returns null when the SMILES cannot be parsed. Throwing here turns a mistyped
    // table row into a test error instead of a null dereference.
    std::unique_ptr<RDKit::ROMol> mol(RDKit::SmilesToMol(smiles));
    if (!mol)
        throw std::runtime_error("bad SMILES " + smiles);
    if (withHydrogens)
        mol.reset(RDKit::MolOps::addHs(*mol));
    return mol;
}

const CompiledFile& patterns()
{
    // Compiled on the first call only, with the default budget. Every test shares this object, and
    // the budget test relies on it keeping every query (compiledAtUse() of 0).
    static const CompiledFile file(Reader::readFile(fixture("patterns.xml")));
    return file;
}

SubgraphQuery pattern(const std::string& id)
{
    // findSubgraph gives -1 for an unknown id. The check must come before the size_t cast, or -1
    // would become a huge index.
    const int i = patterns().document()->findSubgraph(id);
    if (i < 0)
        throw std::runtime_error("no subgraph " + id);
    // Returned by value. Callers that bind it to a const reference keep the temporary alive for
    // the whole test body.
    return patterns().query(std::size_t(i));
}

// One row of the table. hydrogens is false only where a row needs the bare molecule from the
// SMILES, as for the implicit-hydrogen hydroxyl case.
struct Case
{
    const char* subgraph;
    const char* smiles;
    bool hit;
    bool hydrogens = true;
};

// The parameterised test, the fingerprint test and the budget test all read this table, so a new
// row is checked by all three.
const Case Cases[] = {
    // An aromatic C bearing O.
    {"phenol", "Oc1ccccc1", true},
    {"phenol", "c1ccccc1", false},
    {"phenol", "OC1CCCCC1", false},
    // A negated aromatic annotation asks for an aliphatic atom.
    {"aliphatic_co", "Oc1ccccc1", false},
    {"aliphatic_co", "OC1CCCCC1", true},
    {"aliphatic_co", "CCO", true},
    // Q: neither carbon nor hydrogen.
    {"any_hetero_on_ring", "Oc1ccccc1", true},
    {"any_hetero_on_ring", "Clc1ccccc1", true},
    {"any_hetero_on_ring", "Cc1ccccc1", false},
    {"any_hetero_on_ring", "c1ccccc1", false},
    // A: anything but hydrogen; X: a halogen.
    {"halogen", "Clc1ccccc1", true},
    {"halogen", "CI", true},
    {"halogen", "Cl", false},
    {"halogen", "CO", false},
    {"a_h", "C", true},
    {"a_h", "Cl", true},
    {"a_h", "[H][H]", false},
    // Bond types: "double" only double bonds, "any" every bond, any other
    // text (here "Double") a single bond.
    {"carbonyl", "CC(C)=O", true},
    {"carbonyl", "CCO", false},
    {"carbonyl", "O=C=O", true},
    {"c_any_o", "CCO", true},
    {"c_any_o", "CC(C)=O", true},
    {"c_any_o", "c1ccoc1", true},
    {"capital_double", "CC(C)=O", false},
    {"capital_double", "CCO", true},
    // Hydrogens match explicit ones only.
    {"hydroxyl", "CCO", true},
    {"hydroxyl", "CCO", false, false},
    {"hydroxyl", "CC(C)=O", false},
    // Aromatic bond annotations make a Kekule drawing match aromatic rings;
    // without them it matches none.
    {"kekule_benzene", "c1ccccc1", true},
    {"kekule_benzene", "C1=CC=CC=C1", true},
    {"kekule_benzene", "Oc1ccccc1", true},
    {"kekule_benzene", "C1CCCCC1", false},
    {"kekule_plain", "c1ccccc1", false},
    {"non_aromatic_cc", "c1ccccc1", false},
    {"non_aromatic_cc", "Cc1ccccc1", true},
    {"non_aromatic_cc", "C=C", true},
    // Two counted structures match distinct atoms; others are left out.
    {"two_oxygens", "CCO", false},
    {"two_oxygens", "O=C=O", true},
    {"only_commented", "C", false},
    // An invalid subgraph never matches.
    {"broken", "CCO", false},
    // Element symbols are case-sensitive: "cl" is no element, so any atom.
    {"lowercase_cl", "CN", true},
};

} // namespace

// An empty fixture whose only job is to carry a Case into each TEST_P instance.
class MatchTable : public ::testing::TestWithParam<Case>
{ };

TEST_P(MatchTable, GivesTheExpectedHitAndGroupsAgree)
{
    // The expected hit is checked twice below. occursIn answers yes or no, while matches collects
    // groups, and an empty list must mean the same as no hit.
    const Case& c = GetParam();
    const auto mol = molecule(c.smiles, c.hydrogens);
    const SubgraphQuery& q = pattern(c.subgraph);
    EXPECT_EQ(q.occursIn(*mol), c.hit);
    EXPECT_EQ(!q.matches(*mol).empty(), c.hit);
}

// ValuesIn creates one instance per table row, numbered in table order under the Fixtures prefix.
INSTANTIATE_TEST_SUITE_P(Fixtures, MatchTable, ::testing::ValuesIn(Cases));

TEST(Query, GroupsAreUniqueAtomSetsInQueryOrder)
{
    // Hydroquinone carries two OH groups on opposite ring carbons, so the C–O phenol pattern
    // embeds twice. Each group lists its atoms in query order: carbon (atomic number 6) first,
    // then oxygen (8).
    const auto hydroquinone = molecule("Oc1ccc(O)cc1");
    const auto groups = pattern("phenol").matches(*hydroquinone);
    ASSERT_EQ(groups.size(), 2u);
    for (const auto& g : groups) {
        ASSERT_EQ(g.size(), 2u);
        EXPECT_EQ(hydroquinone->getAtomWithIdx(g[0])->getAtomicNum(), 6);
        EXPECT_EQ(hydroquinone->getAtomWithIdx(g[1])->getAtomicNum(), 8);
    }
    // Six-fold symmetry gives one group, not twelve embeddings.
    EXPECT_EQ(pattern("kekule_benzene").matches(*molecule("c1ccccc1")).size(), 1u);
    // Methane with explicit hydrogens has four C–H pairs. Each pair is a different atom set, so
    // the result has four groups, while the benzene ring above collapses its rotations and
    // reflections into one set.
    EXPECT_EQ(pattern("a_h").matches(*molecule("C")).size(), 4u);
}

TEST(Query, QueriesWithoutMatchingAtomsCannotMatch)
{
    // canMatch is false for "broken", which is invalid, and for "only_commented", which has no
    // atoms. query() returns null for the invalid one, while two_oxygens compiles to a two-atom
    // molecule.
    EXPECT_TRUE(pattern("phenol").canMatch());
    EXPECT_FALSE(pattern("broken").canMatch());
    EXPECT_FALSE(pattern("only_commented").canMatch());
    EXPECT_EQ(pattern("broken").query(), nullptr);
    EXPECT_EQ(pattern("two_oxygens").query()->getNumAtoms(), 2u);
}

TEST(Query, FingerprintHasOneBitPerSubgraphAndUnknownKeysWarnOnce)
{
    // The element-count shortcut of the fingerprint never drops a hit.
    for (const Case& c : Cases) {
        // Every table molecule is tried, and each bit must equal a direct occursIn of the same
        // query. If an element-count shortcut wrongly skipped a query, the bit would be false
        // where occursIn is true.
        const auto mol = molecule(c.smiles, c.hydrogens);
        const std::vector<bool> bits = patterns().fingerprint(*mol);
        // There is one bit per subgraph of the document, invalid subgraphs included, so bit i
        // lines up with query(i).
        ASSERT_EQ(bits.size(), patterns().document()->getSubgraphs().size());
        for (std::size_t i = 0; i < bits.size(); ++i)
            EXPECT_EQ(bits[i], patterns().query(i).occursIn(*mol)) << c.smiles << " " << i;
    }

    // "ringAtom" appears twice and "charge" and "ringBond" once each. The test expects a single
    // warning that lists each unknown key once, in sorted order.
    const std::string text = R"(<csrml><subgraph id="a"><structure>
        <atom id="1" element="C"><annotation featureKey="ringAtom"/></atom>
        <atom id="2" element="C"><annotation featureKey="ringAtom"/><annotation featureKey="charge"/></atom>
        <bond atomRefs="1 2"><annotation featureKey="ringBond" negation="true"/></bond>
      </structure></subgraph></csrml>)";
    const auto doc = Reader::readMemory(text.data(), text.size());
    ASSERT_EQ(doc->getError(), "");
    const CompiledFile file(doc);
    ASSERT_EQ(file.warnings().size(), 1u);
    EXPECT_NE(file.warnings()[0].find("\"charge\", \"ringAtom\", \"ringBond\""), std::string::npos)
        << file.warnings()[0];
    // Ethane has no ring, yet the query still matches it. The unknown annotations do not restrict
    // the atoms or the bond, and they do not stop the query from compiling.
    EXPECT_TRUE(file.query(0).occursIn(*molecule("CC")));
}

TEST(Query, AlikeSubgraphsShareOneQueryAndMatchAsTheirOwn)
{
    // Subgraphs of the same nick share a query, and only they; a repeated id
    // is given a new one.
    const std::string text = R"(<csrml>
      <annotationEntity id="ar" featureKey="aromaticAtom"/>
      <subgraph id="co" nick="co"><structure><atom id="1" element="C"/><atom id="2" element="O"/>
        <bond atomRefs="1 2"/></structure></subgraph>
      <subgraph id="co" nick="co"><structure id="s"><atom id="x" element="C" x="3"/>
        <atom id="y" element="O"/><bond id="b" type="single" atomRefs="x y"/></structure></subgraph>
      <subgraph id="co_double" nick="co_double"><structure><atom id="1" element="C"/><atom id="2" element="O"/>
        <bond atomRefs="1 2" type="double"/></structure></subgraph>
      <subgraph id="oc" nick="oc"><structure><atom id="2" element="O"/><atom id="1" element="C"/>
        <bond atomRefs="1 2"/></structure></subgraph>
      <subgraph id="c_ar" nick="c_ar"><structure><atom id="1" element="C"><annotation entity="ar"/></atom>
        </structure></subgraph>
      <subgraph id="c_ar" nick="c_ar"><structure><atom id="1" element="C">
        <annotation featureKey="aromaticAtom"/></atom></structure></subgraph>
      <subgraph id="c_al" nick="c_al"><structure><atom id="1" element="C">
        <annotation entity="ar" negation="true"/></atom></structure></subgraph>
      <subgraph id="c" nick="c"><structure><atom id="1" element="C"/></structure></subgraph>
      <subgraph id="c" nick="c"><structure><annotation featureKey="other"/><atom element="N"/></structure>
        <structure><atom id="1" element="C"/></structure></subgraph>
      <subgraph id="cc_apart" nick="cc_apart"><structure><atom element="C"/></structure>
        <structure><atom element="C"/></structure></subgraph>
      <subgraph id="cc_apart" nick="cc_apart"><structure><atom element="C"/><atom element="C"/></structure></subgraph>
      <subgraph id="none" nick="none"><structure><atom id="1"/><bond atomRefs="1 1"/></structure></subgraph>
      <subgraph id="none" nick="none"/>
    </csrml>)";
    // There are thirteen subgraphs under eight nicks: co, co_double, oc, c_ar, c_al, c, cc_apart
    // and none. Each pair under one nick differs only in ways that should not change the query.
    // "oc" lists the same atoms in the reverse order and keeps a query of its own.
    const auto doc = Reader::readMemory(text.data(), text.size());
    ASSERT_EQ(doc->getError(), "");
    const CompiledFile file(doc);
    ASSERT_EQ(file.size(), 13u);
    // By their molecules, which copies of a query share.
    std::map<std::string, std::set<const RDKit::ROMol*>> queriesOf;
    std::set<const RDKit::ROMol*> all;
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Grouping is by nick, not by id, because a repeated id is renamed. Query identity is
        // compared by the address of the compiled molecule, which shared copies have in common.
        queriesOf[doc->getSubgraphs()[i].getNick()].insert(file.query(i).query());
        all.insert(file.query(i).query());
    }
    for (const auto& q : queriesOf)
        EXPECT_EQ(q.second.size(), 1u) << q.first;
    // If the number of distinct addresses equals the number of nicks, no two nicks share a query.
    EXPECT_EQ(all.size(), queriesOf.size());
    EXPECT_EQ(file.distinctQueries(), queriesOf.size());

    for (const char* smiles : {"CO", "C=O", "c1ccccc1", "c1ccccc1O", "N", "CC"}) {
        const auto mol = molecule(smiles);
        const std::vector<bool> bits = file.fingerprint(*mol);
        for (std::size_t i = 0; i < file.size(); ++i) {
            // Built from the subgraph alone, so it shares nothing. Comparing its bit and its
            // groups with the file's shows that sharing changes no result, and canMatch() guards
            // the invalid "none" pair.
            const SubgraphQuery own(doc->getSubgraphs()[i]);
            EXPECT_EQ(bits[i], own.canMatch() && own.occursIn(*mol)) << smiles << " " << i;
            EXPECT_EQ(file.query(i).matches(*mol), own.matches(*mol)) << smiles << " " << i;
        }
    }
}

TEST(Query, QueriesPastTheBudgetAreCompiledAtUseAndMatchAlike)
{
    // With no atoms kept every query is compiled at each use, with 30
    // atoms some are; all give what the kept queries give.
    for (std::size_t kept : {std::size_t(0), std::size_t(30)}) {
        // The second argument is the atom budget for queries kept compiled. A budget of 0 keeps
        // none, and 30 keeps only some; those past the budget are compiled each time they are
        // used.
        const CompiledFile file(patterns().document(), kept);
        SCOPED_TRACE(kept);
        ASSERT_EQ(file.size(), patterns().size());
        EXPECT_GT(file.compiledAtUse(), 0u);
        EXPECT_EQ(patterns().compiledAtUse(), 0u);
        // With 30 atoms kept, compiledAtUse must be at most distinctQueries() - 3, so at least
        // three queries fit the budget. With 0 kept, it only has to stay below the distinct count.
        EXPECT_LT(
            file.compiledAtUse(), kept == 0 ? file.distinctQueries() : file.distinctQueries() - 2);
        for (const Case& c : Cases) {
            const auto mol = molecule(c.smiles, c.hydrogens);
            // The compiled-at-use file must give the same fingerprints, canMatch answers, groups
            // and warnings as the shared file that keeps every query.
            EXPECT_EQ(file.fingerprint(*mol), patterns().fingerprint(*mol)) << c.smiles;
            for (std::size_t i = 0; i < file.size(); ++i) {
                EXPECT_EQ(file.query(i).canMatch(), patterns().query(i).canMatch());
                EXPECT_EQ(file.query(i).matches(*mol), patterns().query(i).matches(*mol))
                    << c.smiles << " " << i;
            }
        }
        EXPECT_EQ(file.warnings(), patterns().warnings());
    }
}

TEST(Query, SampleFileCompilesAndMatchesCommonStructures)
{
    // SAMPLE_CSRML is a path supplied by the build. The sample is expected to read with no error
    // and no warning.
    const CompiledFile sample(Reader::readFile(SAMPLE_CSRML));
    ASSERT_EQ(sample.document()->getError(), "");
    // gtest evaluates the streamed message only when the check fails, so warnings()[0] is read
    // only when a warning exists.
    EXPECT_TRUE(sample.warnings().empty()) << sample.warnings()[0];
    const std::size_t n = sample.size();
    EXPECT_GE(n, 40u);
    EXPECT_LE(n, 60u);
    std::set<std::string> ids;
    for (const Subgraph& s : sample.document()->getSubgraphs()) {
        EXPECT_TRUE(s.isValid()) << s.getId() << ": " << s.getProblem();
        EXPECT_FALSE(s.getNick().empty()) << s.getId();
        ids.insert(s.getId());
    }
    // When the set holds as many ids as there are subgraphs, no id appears twice.
    EXPECT_EQ(ids.size(), n);
    // An unknown id records a failure through EXPECT_GE and returns false, so the -1 is never cast
    // to an index.
    auto hit = [&](const char* id, const char* smiles) {
        const int i = sample.document()->findSubgraph(id);
        EXPECT_GE(i, 0) << id;
        return i >= 0 && sample.query(std::size_t(i)).occursIn(*molecule(smiles));
    };
    // Acetylsalicylic acid contains a benzene ring, a carboxylic acid and an ester, but no amine.
    // Phenethylamine on the next lines supplies the primary amine.
    EXPECT_TRUE(hit("benzene", "CC(=O)Oc1ccccc1C(=O)O"));
    EXPECT_TRUE(hit("carboxylic_acid", "CC(=O)Oc1ccccc1C(=O)O"));
    EXPECT_TRUE(hit("ester", "CC(=O)Oc1ccccc1C(=O)O"));
    EXPECT_FALSE(hit("primary_amine", "CC(=O)Oc1ccccc1C(=O)O"));
    EXPECT_TRUE(hit("primary_amine", "NCCc1ccccc1"));
    EXPECT_TRUE(hit("pyridine", "c1ccncc1"));
    EXPECT_TRUE(hit("halogen", "Clc1ccccc1"));
    EXPECT_FALSE(hit("halogen", "c1ccccc1"));
}

TEST(FileCache, ReadsAFileOnceAndAgainWhenItChanges)
{
    // TALVO_BUILD_DIR is a build-supplied directory that the test can write to. The file is
    // removed at the end of the test.
    const std::string path = std::string(TALVO_BUILD_DIR) + "/jov_cache_test.xml";
    auto write = [&](const std::string& nick) {
        std::ofstream(path) << "<csrml><subgraph id=\"a\" nick=\"" << nick
                            << "\"><structure><atom id=\"1\" element=\"N\"/></structure>"
                               "</subgraph></csrml>";
    };
    write("first");
    FileCache& cache = FileCache::instance();
    bool readNow = false;
    // readNow reports whether this call read the file from disk. The second call must return the
    // same shared object and must not read again.
    const auto one = cache.get(path, nullptr, &readNow);
    ASSERT_TRUE(one);
    EXPECT_TRUE(readNow);
    const auto two = cache.get(path, nullptr, &readNow);
    EXPECT_EQ(one, two);
    EXPECT_FALSE(readNow);

    write("second, a longer nick"); // the size changes, whatever the clock does
    const auto three = cache.get(path, nullptr, &readNow);
    ASSERT_TRUE(three);
    EXPECT_TRUE(readNow);
    // The reread object holds the new nick, so the cache replaced its entry and did not keep the
    // first document.
    EXPECT_EQ(three->document()->getSubgraphs()[0].getNick(), "second, a longer nick");

    std::remove(path.c_str());
    std::string error;
    // Once the file is removed, get returns an empty pointer and puts the reason into error. The
    // fixture without subgraphs fails with its own text.
    EXPECT_FALSE(cache.get(path, &error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
    EXPECT_FALSE(cache.get(fixture("bad/no_subgraphs.xml"), &error));
    EXPECT_NE(error.find("no subgraph"), std::string::npos);
}

TEST(FileCache, RemembersAFileThatFailedUntilItChanges)
{
    const std::string path = std::string(TALVO_BUILD_DIR) + "/jov_cache_bad_test.xml";
    // The element is cut off after its name, so the text is not well-formed XML.
    std::ofstream(path) << "<csrml><subgraph";
    FileCache& cache = FileCache::instance();
    std::string error;
    bool readNow = true;
    EXPECT_FALSE(cache.get(path, &error, &readNow));
    // A failed read leaves readNow false, just as it was on entry.
    EXPECT_FALSE(readNow);
    EXPECT_NE(error.find("not well-formed"), std::string::npos);
    std::string again;
    bool refused = true;
    // The second call on the unchanged bad file reports the stored error word for word. refused
    // stays false, because malformed XML is a failure but not a refusal.
    EXPECT_FALSE(cache.get(path, &again, &readNow, &refused));
    EXPECT_EQ(again, error);
    EXPECT_FALSE(refused);

    // A refusal is remembered as one.
    std::ofstream(path) << "<!DOCTYPE csrml><csrml/>";
    // Two calls are made so that the second is served from the remembered failure, and it must
    // still report refused. refused is reset before each call so that a stale value cannot pass.
    for (int call = 0; call < 2; ++call) {
        refused = false;
        EXPECT_FALSE(cache.get(path, nullptr, nullptr, &refused));
        EXPECT_TRUE(refused) << call;
    }

    std::ofstream(path) << "<csrml><subgraph id=\"a\" nick=\"mended\"><structure>"
                           "<atom id=\"1\" element=\"N\"/></structure></subgraph></csrml>";
    // Once the file changes into a valid one, the remembered failure is dropped and the file is
    // read again.
    const auto mended = cache.get(path, nullptr, &readNow);
    ASSERT_TRUE(mended);
    EXPECT_TRUE(readNow);
    EXPECT_EQ(mended->document()->getSubgraphs()[0].getNick(), "mended");
    std::remove(path.c_str());
}

// A chain of carbons ending in a hetero atom against a long carbon chain:
// the search has no match and ends with no hit or on its budget.
TEST(Query, APathologicalMatchEndsOnItsBudget)
{
    // chainQueryText builds an 18-atom chain query, so that the search over a 999-carbon alkane
    // (about 3000 atoms with hydrogens) explores many partial embeddings.
    const std::string text = CSRMLTest::chainQueryText(18);
    const CompiledFile file(Reader::readMemory(text.data(), text.size(), "chain.xml"));
    const SubgraphQuery& query = file.query(0);
    ASSERT_TRUE(query.canMatch());
    const auto chain = molecule(std::string(999, 'C'));
    try {
        // Both outcomes are accepted: no hit, or MatchBudgetExceeded. The only thing that would
        // fail is a search that does not end.
        EXPECT_FALSE(query.occursIn(*chain));
    } catch (const MatchBudgetExceeded&) { }
    // Collecting every embedding ends too: with no match or on the budget.
    try {
        // matches has to give up all embeddings, which is costlier than stopping at the first hit,
        // but it is bound the same way.
        EXPECT_TRUE(query.matches(*chain).empty());
    } catch (const MatchBudgetExceeded&) { }
    // An ordinary match stays well within the budget.
    EXPECT_TRUE(query.occursIn(*molecule(std::string(20, 'C') + "O")));
}
