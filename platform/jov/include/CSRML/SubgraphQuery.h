#pragma once

#include <CSRML/AtomClassProfile.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace RDKit {
class ROMol;
class RWMol;
} // namespace RDKit

namespace CSRML {

class Subgraph;

// Thrown by occursIn and matches when one match runs out of its work
// budget: the molecule is then reported as not processed, never waited on.
class MatchBudgetExceeded : public std::runtime_error
{
public:
    MatchBudgetExceeded() : std::runtime_error("the subgraph match ran out of its work budget") { }
};

// One subgraph compiled into one RDKit query molecule: the atoms and bonds of
// every structure that takes part in matching, the structures side by side
// so that their atoms match distinct atoms of a molecule. An invalid
// subgraph, or one without such atoms, gives a query that never matches.
class SubgraphQuery
{
public:
    // A query that never matches.
    SubgraphQuery();
    // Feature keys on atoms or bonds that matching does not use are added to
    // ignoredFeatureKeys when it is given.
    explicit SubgraphQuery(
        const Subgraph& subgraph, std::set<std::string>* ignoredFeatureKeys = nullptr);
    ~SubgraphQuery();
    // Copies share the compiled query molecule, which no one changes.
    SubgraphQuery(const SubgraphQuery&);
    SubgraphQuery& operator=(const SubgraphQuery&);
    SubgraphQuery(SubgraphQuery&&) noexcept;
    SubgraphQuery& operator=(SubgraphQuery&&) noexcept;

    bool canMatch() const { return mQuery != nullptr; }
    // True when the subgraph's matching structures hold more than
    // MaxQueryAtoms atoms: it never matches.
    bool tooLarge() const { return mTooLarge; }

    // Whether the subgraph occurs in the molecule (stops at the first
    // embedding). Throws MatchBudgetExceeded (as matches does) after
    // MaxMatchSteps atom comparisons.
    bool occursIn(const RDKit::ROMol& molecule) const;

    // False when a molecule with this profile cannot hold the subgraph: too
    // few atoms of a class the subgraph's atoms need (an element, hetero
    // atoms, halogens, heavy atoms), or too few of them with enough
    // neighbours. A quick test before occursIn.
    bool mayOccurIn(const AtomClassProfile& molecule) const;

    // Every embedding with a distinct set of molecule atoms: molecule atom
    // indices in the order of the query's atoms.
    std::vector<std::vector<unsigned>> matches(const RDKit::ROMol& molecule) const;

    // The compiled query molecule, or null when the subgraph never matches;
    // it lives as long as this query or a copy of it. Each atom's test also
    // counts the steps of occursIn and matches; in any other match it tests
    // as the atom's own test alone.
    const RDKit::ROMol* query() const;

    // What the query is compiled from: equal texts for two subgraphs give
    // equal queries. Empty for a subgraph that never matches for want of
    // validity or of matching atoms.
    static std::string compiledFrom(const Subgraph& subgraph);

    // Most embeddings looked at when collecting matches; a limit against
    // runaway symmetric patterns.
    static constexpr unsigned MaxEmbeddings = 100000;
    // Most atom comparisons of one match (some seconds of work): bounds the
    // search on pathological pairs of query and molecule.
    static constexpr unsigned long MaxMatchSteps = 20000000;
    // Most atoms of a query: ring finding on the query and the match itself
    // walk it recursively, one level per atom, deeper than a thread's stack
    // holds for patterns of some ten thousand atoms.
    static constexpr unsigned MaxQueryAtoms = 1000;

private:
    // Keeps the queries past its budget without their molecules.
    friend class CompiledFile;

    // The query, with a step count on every atom comparison.
    std::shared_ptr<const RDKit::RWMol> mQuery;
    // The class and degree of every query atom.
    AtomClassProfile mRequired;
    bool mTooLarge = false;
};

} // namespace CSRML
