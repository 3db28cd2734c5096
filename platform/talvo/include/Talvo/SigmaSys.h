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

    // Identity: the same bond object.
    bool operator==(const SigmaSys& o) const { return this == &o; }
    bool operator!=(const SigmaSys& o) const { return this != &o; }

protected:
    bool computeOwnProperty(const PropertyKey& key) const override;

private:
    friend class Compound;
    friend class CompoundBuilder;
    friend class RDKitBridge;
    SigmaSys(
        Compound* compound, unsigned index, Atom* first, Atom* second, int order, bool aromatic);

    Compound* mCompound;
    unsigned mIndex;
    Atom* mFirst;
    Atom* mSecond;
    int mOrder; // 1, 2 or 3: for an aromatic bond its Kekule order
    bool mAromatic;
    bool mRing = false;
};

} // namespace Talvo
