#pragma once

#include <Talvo/ChemObj.h>
#include <Talvo/Element.h>

#include <vector>

namespace Talvo {

class Compound;
class SigmaSys;

// An atom of a compound. Hydrogens are atoms too: compounds read from files
// carry every hydrogen as an explicit atom after the file's own atoms.
class Atom : public ChemObj
{
public:
    // Position in its compound's atom list.
    unsigned index() const { return mIndex; }
    const Element& element() const { return mElement; }
    // Unpaired electrons as the file gives them (1 for a radical, 2 for a
    // carbene or another diradical centre).
    int radicalElectrons() const { return mRadicals; }
    // Tetrahedral configuration as the record gives it (from a SMILES text,
    // a Mol block's wedges or its 3D positions, as RDKit perceives them):
    // seen from the first of neighbors(), the others in their order turn
    // clockwise or anticlockwise; an implicit hydrogen counts as the last
    // neighbour. Unspecified for an atom that is no stereocentre or whose
    // configuration the record leaves open.
    enum class Chirality { Unspecified, Clockwise, Anticlockwise };
    Chirality chirality() const { return mChirality; }
    Compound* owner() const override { return mCompound; }
    Compound& compound() const { return *mCompound; }

    // Neighbouring atoms and the bonds to them, in the same order.
    const std::vector<Atom*>& neighbors() const { return mNeighbors; }
    const std::vector<SigmaSys*>& bonds() const { return mBonds; }
    unsigned nNeighbor() const { return static_cast<unsigned>(mNeighbors.size()); }

    bool hasBondWith(const Atom& other) const;
    // The bond to a neighbour; throws NexaBase::RuntimeException when the
    // two atoms are not bonded.
    SigmaSys& getBondWith(const Atom& other) const;

    // Identity: the same atom object.
    bool operator==(const Atom& o) const { return this == &o; }
    bool operator!=(const Atom& o) const { return this != &o; }

    // Values the atom is built with; the properties "A_FORMALCHARGE",
    // "A_ISOTOPE" and "A_XY" follow them (a stored value is replaced).
    void setFormalCharge(int charge);
    // Mass number; 0 removes the isotope label.
    void setIsotope(int massNumber);
    void setPosition(double x, double y);

protected:
    bool computeOwnProperty(const PropertyKey& key) const override;

private:
    friend class AddedHydrogens;
    friend class Compound;
    friend class CompoundBuilder;
    friend class CompoundLayout;
    friend class CompoundPerception;
    friend class DrawnMolecule;
    friend class GeometryMarks;
    friend class RDKitMolecule;
    friend class ShownHydrogens;
    // `whole` is the compound again, as the object its atoms ask for the
    // work on the whole structure (this header knows it by name only).
    Atom(Compound* compound, const ChemObj* whole, unsigned index, Element element);

    Compound* mCompound;
    unsigned mIndex;
    Element mElement;
    int mCharge = 0;
    int mIsotope = 0;
    int mRadicals = 0;
    Chirality mChirality = Chirality::Unspecified;
    double mX = 0.0, mY = 0.0;
    bool mHasXY = false;
    // Ring and aromaticity perception, filled by the compound.
    bool mAromatic = false;
    unsigned short mNRing = 0;
    unsigned short mMinRing = 0;
    unsigned mRingSizes = 0; // bit n set: the atom is in a ring of size n (n < 32)
    std::vector<Atom*> mNeighbors;
    std::vector<SigmaSys*> mBonds;
};

} // namespace Talvo
