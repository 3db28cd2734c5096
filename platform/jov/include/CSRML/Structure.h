#pragma once

#include <CSRML/AnnotatedObject.h>
#include <CSRML/Atom.h>
#include <CSRML/Bond.h>

#include <cstdint>
#include <memory>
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
    // Position of that atom in atoms(), or -1. Looked up in the index of
    // indexAtoms() when it is current, else by a walk of the atoms.
    int atomIndex(const std::string& reference) const;

    // True when the structure takes part in matching and drawing: it has no
    // annotations, or every annotation names the feature "substructureMatch".
    bool isSubstructureMatch() const;

    void addAtom(const Atom& atom) { mAtoms.push_back(atom); }
    void addBond(const Bond& bond) { mBonds.push_back(bond); }
    // Once the atoms are all added: indexes their identifiers when there are
    // more than a walk finds quickly, and gives back the room the atoms and
    // bonds grew by.
    void indexAtoms();

    // Structures of at most this many atoms are not indexed: a walk of them
    // is as quick, and small structures take no room for an index.
    static constexpr std::size_t UnindexedAtoms = 8;

private:
    std::string mId;
    std::vector<Atom> mAtoms;
    std::vector<Bond> mBonds;
    // Positions of the atoms ordered by identifier, atoms of one identifier
    // in file order; null when not indexed. Copies of the structure share
    // it; one that gains atoms no longer uses it.
    std::shared_ptr<const std::vector<std::uint32_t>> mAtomOrder;
};

} // namespace CSRML
