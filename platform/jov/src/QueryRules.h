#pragma once

#include <set>
#include <string>

namespace RDKit {
class QueryAtom;
class QueryBond;
} // namespace RDKit

namespace CSRML {

class Atom;
class Bond;

// How CSRML atoms and bonds become RDKit query atoms and bonds.
namespace QueryRules {

// New query atom or bond for a CSRML atom or bond; the caller owns it.
// Feature keys that the rules do not know are added to ignored.
RDKit::QueryAtom* makeAtom(const Atom& atom, std::set<std::string>& ignored);
RDKit::QueryBond* makeBond(const Bond& bond, std::set<std::string>& ignored);

// The class of the atoms that match the atom: an atomic number or an
// AtomClassProfile family.
int atomClass(const Atom& atom);

} // namespace QueryRules
} // namespace CSRML
