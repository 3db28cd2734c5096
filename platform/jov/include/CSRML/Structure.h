#pragma once

#include <CSRML/AnnotatedObject.h>
#include <CSRML/Atom.h>
#include <CSRML/Bond.h>

#include <map>
#include <string>
#include <vector>

namespace CSRML {

// One structure of a subgraph: atoms and bonds in document order.
class Structure : public AnnotatedObject {
public:
    using AtomIterator = std::vector<Atom>::const_iterator;
    using BondIterator = std::vector<Bond>::const_iterator;

    explicit Structure(std::string id);

    const std::string& getId() const { return m_id; }

    AtomIterator atoms() const { return m_atoms.begin(); }
    AtomIterator noMoreAtoms() const { return m_atoms.end(); }
    BondIterator bonds() const { return m_bonds.begin(); }
    BondIterator noMoreBonds() const { return m_bonds.end(); }
    std::size_t atomCount() const { return m_atoms.size(); }
    std::size_t bondCount() const { return m_bonds.size(); }

    // The atom with this identifier, or null. With a repeated identifier the
    // first atom of that identifier.
    const Atom* getAtom(const std::string& reference) const;
    // Position of that atom in atoms(), or -1.
    int atomIndex(const std::string& reference) const;

    // True when the structure takes part in matching and drawing: it has no
    // annotations, or every annotation names the feature "substructureMatch".
    bool isSubstructureMatch() const;

    void addAtom(const Atom& atom);
    void addBond(const Bond& bond) { m_bonds.push_back(bond); }

private:
    std::string m_id;
    std::vector<Atom> m_atoms;
    std::vector<Bond> m_bonds;
    std::map<std::string, int> m_atomIndex;
};

} // namespace CSRML
