#include <CSRML/SubgraphQuery.h>
#include <CSRML/Subgraph.h>

#include "QueryRules.h"

#include <GraphMol/MolOps.h>
#include <GraphMol/QueryAtom.h>
#include <GraphMol/QueryBond.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/Substruct/SubstructMatch.h>

namespace CSRML {

namespace {

// The atom comparisons of the match running on this thread.
thread_local unsigned long tSteps = 0;

// Counts one step of the match; past the budget every comparison fails, so
// that the search unwinds on its own (an exception thrown through it would
// leak the search's state) and the caller reports the budget.
class StepCount : public RDKit::ATOM_NULL_QUERY
{
public:
    bool Match(const RDKit::Atom* const) const override
    {
        return ++tSteps <= SubgraphQuery::MAX_MATCH_STEPS;
    }
    RDKit::ATOM_NULL_QUERY* copy() const override { return new StepCount; }
};

std::unique_ptr<RDKit::RWMol> countedCopy(const RDKit::RWMol& query)
{
    auto counted = std::make_unique<RDKit::RWMol>(query);
    for (RDKit::Atom* atom : counted->atoms())
        if (auto* q = dynamic_cast<RDKit::QueryAtom*>(atom))
            if (q->hasQuery())
                q->expandQuery(new StepCount, Queries::COMPOSITE_AND, true);
    return counted;
}

} // namespace

SubgraphQuery::SubgraphQuery(const Subgraph& subgraph, std::set<std::string>* ignoredFeatureKeys)
{
    if (!subgraph.isValid())
        return;
    std::set<std::string> ignored;
    std::vector<int> classes;
    auto query = std::make_unique<RDKit::RWMol>();
    for (const Structure& s : subgraph.getStructures()) {
        if (!s.isSubstructureMatch())
            continue;
        const unsigned first = query->getNumAtoms();
        for (auto a = s.atoms(); a != s.noMoreAtoms(); ++a) {
            query->addAtom(QueryRules::makeAtom(*a, ignored), false, true);
            classes.push_back(QueryRules::atomClass(*a));
        }
        for (auto b = s.bonds(); b != s.noMoreBonds(); ++b) {
            RDKit::QueryBond* bond = QueryRules::makeBond(*b, ignored);
            const auto& refs = b->getAtomReferences();
            bond->setBeginAtomIdx(first + static_cast<unsigned>(s.atomIndex(refs[0])));
            bond->setEndAtomIdx(first + static_cast<unsigned>(s.atomIndex(refs[1])));
            query->addBond(bond, true);
        }
    }
    if (ignoredFeatureKeys)
        ignoredFeatureKeys->insert(ignored.begin(), ignored.end());
    if (query->getNumAtoms() == 0)
        return;
    RDKit::MolOps::fastFindRings(*query);
    std::vector<std::pair<int, unsigned>> atoms;
    for (unsigned i = 0; i < query->getNumAtoms(); ++i)
        atoms.emplace_back(classes[i], query->getAtomWithIdx(i)->getDegree());
    mRequired = AtomClassProfile(atoms);
    mCountedQuery = countedCopy(*query);
    mQuery = std::move(query);
}

SubgraphQuery::~SubgraphQuery() = default;
SubgraphQuery::SubgraphQuery(SubgraphQuery&&) noexcept = default;
SubgraphQuery& SubgraphQuery::operator=(SubgraphQuery&&) noexcept = default;

bool SubgraphQuery::occursIn(const RDKit::ROMol& molecule) const
{
    if (!mQuery || mQuery->getNumAtoms() > molecule.getNumAtoms())
        return false;
    RDKit::SubstructMatchParameters params;
    params.maxMatches = 1;
    params.uniquify = false;
    params.recursionPossible = false;
    tSteps = 0;
    const bool found = !RDKit::SubstructMatch(molecule, *mCountedQuery, params).empty();
    if (tSteps > MAX_MATCH_STEPS)
        throw MatchBudgetExceeded();
    return found;
}

bool SubgraphQuery::mayOccurIn(const AtomClassProfile& molecule) const
{
    return mQuery && mRequired.fitsInto(molecule);
}

std::vector<std::vector<unsigned>> SubgraphQuery::matches(const RDKit::ROMol& molecule) const
{
    std::vector<std::vector<unsigned>> out;
    if (!mQuery || mQuery->getNumAtoms() > molecule.getNumAtoms())
        return out;
    RDKit::SubstructMatchParameters params;
    params.maxMatches = MAX_EMBEDDINGS;
    params.uniquify = true;
    params.recursionPossible = false;
    tSteps = 0;
    const std::vector<RDKit::MatchVectType> found =
        RDKit::SubstructMatch(molecule, *mCountedQuery, params);
    if (tSteps > MAX_MATCH_STEPS)
        throw MatchBudgetExceeded();
    for (const RDKit::MatchVectType& match : found) {
        std::vector<unsigned> group(match.size());
        for (const auto& pair : match)
            group[static_cast<std::size_t>(pair.first)] = static_cast<unsigned>(pair.second);
        out.push_back(std::move(group));
    }
    return out;
}

const RDKit::ROMol* SubgraphQuery::query() const
{
    return mQuery.get();
}

} // namespace CSRML
