#pragma once

#include <utility>
#include <vector>

namespace RDKit {
class ROMol;
}

namespace CSRML {

// The atoms of a molecule or a query, each counted under every class of
// atoms it belongs to, with its number of neighbours. Comparing the profile
// of a query with that of a molecule tells, without a search, that some
// molecules cannot hold the query: a query that needs a hetero atom with two
// neighbours does not occur in a molecule whose hetero atoms all have one.
class AtomClassProfile
{
public:
    // Classes of atoms beyond single elements, which are their atomic
    // numbers. Every element and every family below is a class.
    enum Family : int {
        Any = -1, // every atom
        Heavy = -2, // every atom but hydrogen
        Hetero = -3, // every atom but carbon and hydrogen
        Halogen = -4 // the elements of Halogens
    };
    static constexpr int Halogens[] = {9, 17, 35, 53, 85};

    AtomClassProfile() = default;

    // Atoms given as (class, degree): an atom of a query matches atoms of
    // its class (an atomic number or a family), an atom of a molecule has the
    // class of its element.
    explicit AtomClassProfile(const std::vector<std::pair<int, unsigned>>& atoms);

    // The molecule's atoms, each of the class of its element.
    static AtomClassProfile of(const RDKit::ROMol& molecule);

    // False when the atoms of this (query) profile cannot be matched one to
    // one to atoms of the molecule's profile that lie in their class and have
    // at least as many neighbours; true does not promise a match.
    bool fitsInto(const AtomClassProfile& molecule) const;

private:
    // For each class, in ascending order, the degrees of the atoms it holds,
    // largest first: one (class, degree) entry per atom and class, kept in
    // one vector, as every compiled subgraph holds a profile.
    std::vector<std::pair<int, unsigned>> mEntries;
};

} // namespace CSRML
