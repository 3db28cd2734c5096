#pragma once

#include <CSRML/AnnotatedObject.h>
#include <CSRML/Atom.h>
#include <CSRML/Bond.h>

#include <map>
#include <string>
#include <vector>

namespace CSRML {

// One structure of a subgraph: atoms and bonds in document order.
class Structure : public AnnotatedObject
{
public:
    using AtomIterator = std::vector<Atom>::const_iterator;
    using BondIterator = std::vector<Bond>::const_iterator;

    explicit Structure(std::string id);

    const std::string& getId() const { return mId; }

    AtomIterator atoms() const { return mAtoms.begin(); }
    AtomIterator noMoreAtoms() const { return mAtoms.end(); }
    BondIterator bonds() const { return mBonds.begin(); }
    BondIterator noMoreBonds() const { return mBonds.end(); }
    std::size_t atomCount() const { return mAtoms.size(); }
    std::size_t bondCount() const { return mBonds.size(); }

    // The atom with this identifier, or null. With a repeated identifier the
    // first atom of that identifier.
    const Atom* getAtom(const std::string& reference) const;
    // Position of that atom in atoms(), or -1.
    int atomIndex(const std::string& reference) const;

    // True when the structure takes part in matching and drawing: it has no
    // annotations, or every annotation names the feature "substructureMatch".
    bool isSubstructureMatch() const;

    void addAtom(const Atom& atom);
    void addBond(const Bond& bond) { mBonds.push_back(bond); }

private:
    std::string mId;
    std::vector<Atom> mAtoms;
    std::vector<Bond> mBonds;
    std::map<std::string, int> mAtomIndex;
};

} // namespace CSRML
