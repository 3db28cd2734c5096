#include <CSRML/SubgraphQuery.h>
#include <CSRML/AnnotationEntity.h>
#include <CSRML/Subgraph.h>

#include "QueryRules.h"

#include <GraphMol/MolOps.h>
#include <GraphMol/QueryAtom.h>
#include <GraphMol/QueryBond.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/Substruct/SubstructMatch.h>

#include <memory>
#include <string>

namespace CSRML {

namespace {

// The atom comparisons of the match running on this thread, and whether
// occursIn or matches is running on it.
thread_local unsigned long tSteps = 0;
thread_local bool tCounting = false;

// An atom's own test, and one step of the match counted each time it
// passes. Past the budget every comparison fails, so that the search unwinds
// on its own (an exception thrown through it would leak the search's state)
// and the caller reports the budget. Outside occursIn and matches nothing is
// counted, so that the query molecule matches as its tests alone would.
class CountedTest : public RDKit::ATOM_NULL_QUERY
{
public:
    explicit CountedTest(RDKit::ATOM_NULL_QUERY* test) : mTest(test) { }

    bool Match(const RDKit::Atom* const atom) const override
    {
        if (!mTest->Match(atom))
            return false;
        return !tCounting || ++tSteps <= SubgraphQuery::MaxMatchSteps;
    }
    RDKit::ATOM_NULL_QUERY* copy() const override { return new CountedTest(mTest->copy()); }

private:
    std::unique_ptr<RDKit::ATOM_NULL_QUERY> mTest;
};

// Counts the steps of one match on this thread while it lives.
class Counting
{
public:
    Counting()
    {
        tSteps = 0;
        tCounting = true;
    }
    ~Counting() { tCounting = false; }
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;
};

void addStepCount(RDKit::RWMol& query)
{
    for (RDKit::Atom* atom : query.atoms())
        if (auto* q = dynamic_cast<RDKit::QueryAtom*>(atom))
            if (q->hasQuery())
                q->setQuery(new CountedTest(q->getQuery()->copy()));
}

// Appends a text with its length before it, so that no two sequences of
// texts give the same result.
void appendText(std::string& out, const std::string& text)
{
    out += std::to_string(text.size());
    out += ':';
    out += text;
}

void appendAnnotations(std::string& out, const AnnotatedObject& object)
{
    for (const Annotation& a : object.getAnnotations()) {
        out += a.getNegation() ? '!' : '+';
        appendText(out, a.getAnnotationEntity()->getFeatureKey());
    }
    out += ';';
}

} // namespace

SubgraphQuery::SubgraphQuery() = default;

std::string SubgraphQuery::compiledFrom(const Subgraph& subgraph)
{
    // Everything the constructor below reads, in the order it reads it.
    std::string out;
    if (!subgraph.isValid())
        return out;
    unsigned atoms = 0;
    for (const Structure& s : subgraph.getStructures()) {
        if (!s.isSubstructureMatch())
            continue;
        const unsigned first = atoms;
        for (auto a = s.atoms(); a != s.noMoreAtoms(); ++a, ++atoms) {
            out += 'a';
            appendText(out, a->getElement());
            appendAnnotations(out, *a);
        }
        for (auto b = s.bonds(); b != s.noMoreBonds(); ++b) {
            const auto& refs = b->getAtomReferences();
            out += 'b';
            appendText(out, b->getBondType());
            out += std::to_string(first + static_cast<unsigned>(s.atomIndex(refs[0])));
            out += '-';
            out += std::to_string(first + static_cast<unsigned>(s.atomIndex(refs[1])));
            appendAnnotations(out, *b);
        }
    }
    if (atoms == 0)
        out.clear();
    return out;
}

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
    if (query->getNumAtoms() > MaxQueryAtoms) {
        mTooLarge = true;
        return;
    }
    RDKit::MolOps::fastFindRings(*query);
    std::vector<std::pair<int, unsigned>> atoms;
    for (unsigned i = 0; i < query->getNumAtoms(); ++i)
        atoms.emplace_back(classes[i], query->getAtomWithIdx(i)->getDegree());
    mRequired = AtomClassProfile(atoms);
    addStepCount(*query);
    mQuery = std::move(query);
}

SubgraphQuery::~SubgraphQuery() = default;
SubgraphQuery::SubgraphQuery(const SubgraphQuery&) = default;
SubgraphQuery& SubgraphQuery::operator=(const SubgraphQuery&) = default;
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
    bool found = false;
    {
        const Counting counting;
        found = !RDKit::SubstructMatch(molecule, *mQuery, params).empty();
    }
    if (tSteps > MaxMatchSteps)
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
    params.maxMatches = MaxEmbeddings;
    params.uniquify = true;
    params.recursionPossible = false;
    std::vector<RDKit::MatchVectType> found;
    {
        const Counting counting;
        found = RDKit::SubstructMatch(molecule, *mQuery, params);
    }
    if (tSteps > MaxMatchSteps)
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
