#pragma once

#include <Talvo/Atom.h>
#include <Talvo/ChemObj.h>
#include <Talvo/Element.h>
#include <Talvo/ObjIterator.h>
#include <Talvo/SigmaSys.h>

#include <memory>
#include <string>
#include <vector>

namespace Talvo {

// A structure: atoms and bonds (SigmaSys) with their properties.
//
// Compounds read from a file hold every hydrogen as an explicit atom: the
// file's atoms first, in file order, then the added hydrogens. An atom's
// index() is its position. Copies are deep: their own atoms, bonds and
// property values.
class Compound : public ChemObj
{
public:
    Compound();
    Compound(const Compound& other);
    Compound& operator=(const Compound& other);
    ~Compound() override;

    unsigned nAtom() const { return static_cast<unsigned>(mAtoms.size()); }
    unsigned nSigmaSys() const { return static_cast<unsigned>(mBonds.size()); }
    // Throw NexaBase::OutOfBoundException for an index out of range.
    Atom& getAtomByIndex(unsigned index) const;
    SigmaSys& getSigmaSysByIndex(unsigned index) const;

    // Heap iterators that the caller deletes.
    AtomIterator* beginAtom() const { return new AtomIterator(mAtoms.begin()); }
    AtomIterator* endAtom() const { return new AtomIterator(mAtoms.end()); }
    SigmaSysIterator* beginSigmaSys() const { return new SigmaSysIterator(mBonds.begin()); }
    SigmaSysIterator* endSigmaSys() const { return new SigmaSysIterator(mBonds.end()); }
    // For range loops.
    const std::vector<Atom*>& atoms() const { return mAtoms; }
    const std::vector<SigmaSys*>& bonds() const { return mBonds; }

    Compound* owner() const override { return const_cast<Compound*>(this); }

    // Building by hand. Ring and aromaticity properties of a compound built
    // this way are perceived on first read. An order outside 1 to 3 is
    // stored as 1. Throws NexaBase::RuntimeException when the atoms do not
    // belong to this compound, are the same atom or are bonded already.
    Atom& addAtom(const Element& element);
    SigmaSys& addSigmaSys(Atom& first, Atom& second, int order, bool aromatic = false);

    // Computed 2D layouts are made for at most this many atoms other than
    // hydrogens: the layout's time grows with the cube of the atom count (a
    // tenth of a second at the bound, seconds at a thousand atoms).
    static const unsigned MaxLaidOutAtoms = 300;
    // True when the positions ("A_XY") would have to be computed (no usable
    // layout in the file) and the structure is larger than MaxLaidOutAtoms;
    // the positions are then left as they are.
    bool layoutTooLarge() const;

    // Parsing helpers: a compound with explicit hydrogens from a SMILES text
    // or an MDL Mol block. Throw NexaBase::RuntimeException when the text
    // cannot be read.
    static std::unique_ptr<Compound> fromSmiles(const std::string& smiles);
    static std::unique_ptr<Compound> fromMolBlock(const std::string& molBlock);

protected:
    bool computeOwnProperty(const PropertyKey& key) const override;
    // The perception or the positions its atoms and bonds wait for.
    void doWholeWork(WholeWork work) const override;

private:
    friend class AddedHydrogens;
    friend class CentreWedges;
    friend class CompoundBuilder;
    friend class CompoundLayout;
    friend class CompoundPerception;
    friend class DrawnMolecule;
    friend class Modifier2;
    friend class ShownHydrogens;
    friend class StereoMarks;
    void copyFrom(const Compound& other);
    void destroy();
    // Ring and aromaticity perception for compounds that were built by hand.
    void ensurePerception() const;
    // Fills "A_XY" for every atom (file positions or computed ones).
    void ensurePositions() const;
    bool needsLayout() const;
    unsigned heavyAtomCount() const;

    std::vector<Atom*> mAtoms;
    std::vector<SigmaSys*> mBonds;
    // Smallest set of smallest rings, as atom indices (filled by perception).
    mutable std::vector<std::vector<unsigned>> mRings;
    mutable bool mPerceived = false;
    mutable bool mPositioned = false;
    // The positions were computed (the file had no usable layout).
    mutable bool mLayoutComputed = false;
    // Index of the first hydrogen the library added to the given atoms (a
    // record's or a meta compound's); ~0u when none were added.
    unsigned mAddedFrom = ~0u;
    // The record's own positions are not drawn (a SMILES text has none; 3D
    // positions and atoms on top of each other are set aside): its own
    // hydrogens are then placed like added ones.
    bool mFileLayoutDropped = false;
};

} // namespace Talvo
