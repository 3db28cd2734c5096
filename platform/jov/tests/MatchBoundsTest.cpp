// What bounds the work of one subgraph match: the class and degree profile
// that skips molecules which cannot hold a query, and the step budget that
// ends a search on a pathological pair of query and molecule.

#include "CarbonGrid.h"
#include "ChainQuery.h"

#include <CSRML/AtomClassProfile.h>
#include <CSRML/CompiledFile.h>
#include <CSRML/Reader.h>

#include <GraphMol/MolOps.h>
#include <GraphMol/ROMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace CSRML;
using CSRMLTest::carbonGrid;

namespace {

// A file of one subgraph with one structure: atoms by their element text,
// single bonds between atom positions.
CompiledFile subgraph(
    const std::vector<std::string>& elements, const std::vector<std::pair<int, int>>& bonds)
{
    std::string text = "<csrml><subgraph id=\"s\"><structure id=\"s1\">";
    for (std::size_t i = 0; i < elements.size(); ++i)
        text += "<atom id=\"a" + std::to_string(i) + "\" element=\"" + elements[i] +
            "\" x=\"0\" y=\"0\"/>";
    for (std::size_t i = 0; i < bonds.size(); ++i)
        text += "<bond id=\"b" + std::to_string(i) + "\" atomRefs=\"a" +
            std::to_string(bonds[i].first) + " a" + std::to_string(bonds[i].second) + "\"/>";
    text += "</structure></subgraph></csrml>";
    return CompiledFile(Reader::readMemory(text.data(), text.size(), "s.xml"));
}

// A chain of carbons ending in the given element text.
CompiledFile chainEndingIn(int atoms, const std::string& last)
{
    const std::string text = CSRMLTest::chainQueryText(atoms, last);
    return CompiledFile(Reader::readMemory(text.data(), text.size(), "chain.xml"));
}

std::unique_ptr<RDKit::ROMol> smiles(const std::string& text, bool withHydrogens)
{
    std::unique_ptr<RDKit::ROMol> mol(RDKit::SmilesToMol(text));
    if (!mol)
        throw std::runtime_error("bad SMILES " + text);
    if (withHydrogens)
        mol.reset(RDKit::MolOps::addHs(*mol));
    return mol;
}

} // namespace

TEST(MatchBounds, PathologicalSearchEndsOnItsBudget)
{
    const CompiledFile file = chainEndingIn(16, "Q");
    const SubgraphQuery& query = file.query(0);
    ASSERT_TRUE(query.canMatch());

    // Each run of the budget is some seconds of work: one for collecting
    // every embedding, one for the first embedding through the fingerprint.
    const auto grid = carbonGrid(false);
    EXPECT_THROW(query.matches(*grid), MatchBudgetExceeded);
    // The grid holds no hetero atom: the fingerprint skips the search.
    EXPECT_EQ(file.fingerprint(*grid), std::vector<bool>{false});

    // With one hetero atom beside the grid every class is present, and the
    // search again ends on its budget rather than running for minutes.
    EXPECT_THROW(file.fingerprint(*carbonGrid(true)), MatchBudgetExceeded);

    // The budget is per match: the next ordinary one starts afresh.
    EXPECT_TRUE(query.occursIn(*smiles(std::string(20, 'C') + "O", true)));
}

// Each case: a query, a molecule, and whether the profile lets the molecule
// be searched. Where it does not, the search itself must find nothing.
TEST(MatchBounds, ProfileSkipsMoleculesThatCannotHoldTheQuery)
{
    const std::vector<std::pair<int, int>> chain3 = {{0, 1}, {1, 2}};
    const std::vector<std::pair<int, int>> star5 = {{0, 1}, {0, 2}, {0, 3}, {0, 4}};
    const struct
    {
        std::vector<std::string> elements;
        std::vector<std::pair<int, int>> bonds;
        const char* smiles;
        bool hydrogens;
        bool searched;
    } cases[] = {
        // Hetero atoms (Q: neither carbon nor hydrogen).
        {{"C", "C", "Q"}, chain3, "CCCC", true, false},
        {{"C", "C", "Q"}, chain3, "CCO", true, true},
        {{"C", "C", "Q"}, chain3, "CCC*", false, true}, // Q matches a dummy atom
        // Halogens.
        {{"C", "X"}, {{0, 1}}, "CCO", true, false},
        {{"C", "X"}, {{0, 1}}, "CCBr", true, true},
        // Heavy atoms (A): a 5-atom star needs a heavy atom with 4 heavy neighbours.
        {{"A", "A", "A", "A", "A"}, star5, "CCCCC", false, false},
        {{"A", "A", "A", "A", "A"}, star5, "CC(C)(C)N", false, true},
        // Counts of one element.
        {{"N", "C", "N"}, chain3, "CNC", true, false},
        {{"N", "C", "N"}, chain3, "NCN", true, true},
        // Degrees within a class: Q with two neighbours.
        {{"C", "Q", "C"}, chain3, "CCO", false, false},
        {{"C", "Q", "C"}, chain3, "COC", false, true},
        // Any atom: as many atoms as the query has, of any class.
        {{"Z", "Z", "Z"}, chain3, "CC", false, false},
        {{"Z", "Z", "Z"}, chain3, "C[H]", true, true},
    };
    for (const auto& c : cases) {
        const CompiledFile file = subgraph(c.elements, c.bonds);
        const SubgraphQuery& query = file.query(0);
        const auto mol = smiles(c.smiles, c.hydrogens);
        EXPECT_EQ(query.mayOccurIn(AtomClassProfile::of(*mol)), c.searched) << c.smiles;
        if (!c.searched) {
            EXPECT_FALSE(query.occursIn(*mol)) << c.smiles;
        }
    }
}

// A pattern of more atoms than a match may walk never matches, and the file
// says so; one at the bound still does. A pattern of a hundred thousand
// atoms is compiled without overflowing the stack.
TEST(MatchBounds, PatternPastTheAtomBoundNeverMatches)
{
    const auto chain = smiles(std::string(SubgraphQuery::MaxQueryAtoms + 10, 'C'), false);
    const struct
    {
        int atoms;
        bool matches;
    } cases[] = {{int(SubgraphQuery::MaxQueryAtoms), true},
        {int(SubgraphQuery::MaxQueryAtoms) + 1, false}, {100000, false}};
    for (const auto& c : cases) {
        const CompiledFile file = chainEndingIn(c.atoms, "C");
        EXPECT_EQ(file.query(0).canMatch(), c.matches) << c.atoms;
        EXPECT_EQ(file.query(0).tooLarge(), !c.matches) << c.atoms;
        EXPECT_EQ(file.fingerprint(*chain), std::vector<bool>{c.matches}) << c.atoms;
        const bool warned = !file.warnings().empty() &&
            file.warnings().back() == "1 subgraph has more than 1000 atoms and never matches.";
        EXPECT_EQ(warned, !c.matches) << c.atoms;
    }
}
