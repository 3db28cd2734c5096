#pragma once

#include <Talvo/ChemObj.h>

namespace Talvo {

class Atom;
class Compound;

// A bond between two atoms of a compound.
class SigmaSys : public ChemObj
{
public:
    unsigned index() const { return mIndex; }
    Atom& firstAtom() const { return *mFirst; }
    Atom& secondAtom() const { return *mSecond; }
    // The atom at the other end; throws NexaBase::RuntimeException when the
    // given atom is not one of the two.
    Atom& otherAtom(const Atom& atom) const;
    Compound* owner() const override { return mCompound; }

    // Double-bond geometry as the record gives it: Cis or Trans tells where
    // the two reference neighbours lie (geometryReference(0) bonded to the
    // first atom, geometryReference(1) to the second; on the middle bond of
    // a cumulene of an odd number of double bonds, the substituents of the
    // chain's end beyond the first atom and of the one beyond the second);
    // Unknown when the
    // record says the geometry is unknown (a crossed bond, a wavy bond
    // beside it); None for every other bond.
    enum class Geometry { None, Cis, Trans, Unknown };
    Geometry geometry() const { return mGeometry; }
    // Null unless the geometry is Cis or Trans.
    Atom* geometryReference(unsigned end) const { return mReference[end ? 1 : 0]; }

    // The stereo flag of the bond in the record's own 2D drawing (a Mol
    // block's bond stereo or CFG value): a wedge, a hashed wedge or a wavy
    // bond, narrow at firstAtom(). None for other records and bonds.
    enum class FileWedge { None, Wedge, Hash, Either };
    FileWedge fileWedge() const { return mFileWedge; }

    // Identity: the same bond object.
    bool operator==(const SigmaSys& o) const { return this == &o; }
    bool operator!=(const SigmaSys& o) const { return this != &o; }

protected:
    bool computeOwnProperty(const PropertyKey& key) const override;

private:
    friend class Compound;
    friend class CompoundBuilder;
    friend class CompoundPerception;
    friend class DrawnMolecule;
    friend class GeometryMarks;
    friend class RDKitMolecule;
    friend class ShownHydrogens;
    // `whole` is the compound again, as the object its bonds ask for the
    // work on the whole structure (this header knows it by name only).
    SigmaSys(Compound* compound, const ChemObj* whole, unsigned index, Atom* first, Atom* second,
        int order, bool aromatic);

    Compound* mCompound;
    unsigned mIndex;
    Atom* mFirst;
    Atom* mSecond;
    int mOrder; // 1, 2 or 3: for an aromatic bond its Kekule order
    bool mAromatic;
    bool mRing = false;
    Geometry mGeometry = Geometry::None;
    Atom* mReference[2] = {nullptr, nullptr};
    FileWedge mFileWedge = FileWedge::None;
};

} // namespace Talvo
