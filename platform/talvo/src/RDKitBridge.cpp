/*
 * Copies a compound into an RDKit molecule to perceive rings and aromaticity or to lay out 2D
 * positions, and writes the results back onto the compound's atoms and bonds. Both run inside
 * guardRDKit, so RDKit's exceptions leave as NexaBase ones.
 */
#include "RDKitBridge.h"

#include <Talvo/Compound.h>

#include "RDKitGuard.h"

#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

namespace Talvo {

std::unique_ptr<RDKit::RWMol> RDKitBridge::toRWMol(Compound const& compound)
{
    auto mol = std::make_unique<RDKit::RWMol>();
    // Atoms go in compound order; the lookups below by mIndex need each atom's mIndex to be its
    // position in mAtoms.
    for (Talvo::Atom const* a : compound.mAtoms) {
        RDKit::Atom atom(a->mElement.atomicNumber());
        atom.setFormalCharge(a->mCharge);
        if (a->mIsotope > 0)
            atom.setIsotope(static_cast<unsigned>(a->mIsotope));
        // Atoms of a hand-built compound may leave hydrogens implicit;
        // RDKit's valence model fills them in for perception.
        atom.setNoImplicit(false);
        mol->addAtom(&atom, true, false);
    }
    for (SigmaSys const* b : compound.mBonds) {
        // Order 3 is triple, 2 double, and any other order single.
        RDKit::Bond::BondType t = b->mOrder == 3 ? RDKit::Bond::TRIPLE
                                  : b->mOrder == 2 ? RDKit::Bond::DOUBLE
                                                   : RDKit::Bond::SINGLE;
        mol->addBond(b->mFirst->mIndex, b->mSecond->mIndex, t);
    }
    return mol;
}

void RDKitBridge::perceive(Compound& c)
{
    // If any bond is already marked aromatic, the compound's own marks are kept and RDKit's
    // aromaticity is not used.
    bool given = false;
    for (SigmaSys const* b : c.mBonds)
        given = given || b->mAromatic;
    guardRDKit([&] {
        std::unique_ptr<RDKit::RWMol> mol = toRWMol(c);
        // Non-strict, so unusual valences do not throw here.
        mol->updatePropertyCache(false);
        // Fills the ring information read back below.
        RDKit::MolOps::findSSSR(*mol);
        if (!given) {
            // Compounds of any kind arrive here (query-like ones among them):
            // when RDKit cannot tell aromaticity, nothing is aromatic.
            try {
                RDKit::MolOps::setAromaticity(*mol);
            } catch (std::exception const&) {
            }
        }
        RDKit::RingInfo const* ri = mol->getRingInfo();
        c.mRings.clear();
        for (Talvo::Atom* a : c.mAtoms) {
            a->mNRing = static_cast<unsigned short>(ri->numAtomRings(a->mIndex));
            a->mMinRing = static_cast<unsigned short>(ri->minAtomRingSize(a->mIndex));
            a->mRingSizes = 0;
            // With marks given this is reset to false, then set from the aromatic bonds below.
            a->mAromatic = !given && mol->getAtomWithIdx(a->mIndex)->getIsAromatic();
        }
        for (auto const& ring : ri->atomRings()) {
            c.mRings.emplace_back(ring.begin(), ring.end());
            // The ring size is the bit index, capped at 31: a six-ring sets bit 6, and rings of 31
            // or more atoms share bit 31.
            unsigned bit = ring.size() < 31 ? static_cast<unsigned>(ring.size()) : 31u;
            for (int i : ring)
                c.mAtoms[i]->mRingSizes |= 1u << bit;
        }
        for (SigmaSys* b : c.mBonds) {
            b->mRing = ri->numBondRings(b->mIndex) > 0;
            if (given) {
                if (b->mAromatic) {
                    b->mFirst->mAromatic = true;
                    b->mSecond->mAromatic = true;
                }
            } else {
                b->mAromatic = mol->getBondWithIdx(b->mIndex)->getIsAromatic();
            }
        }
    });
}

void RDKitBridge::computePositions(Compound& c)
{
    // An empty compound is left as it is, without calling RDKit.
    if (c.mAtoms.empty())
        return;
    guardRDKit([&] {
        std::unique_ptr<RDKit::RWMol> mol = toRWMol(c);
        mol->updatePropertyCache(false);
        RDKit::MolOps::findSSSR(*mol);
        // Adds the conformer read next; each atom gets its position by mIndex and is marked as
        // having one.
        RDDepict::compute2DCoords(*mol);
        RDKit::Conformer const& conf = mol->getConformer();
        for (Talvo::Atom* a : c.mAtoms) {
            auto const& p = conf.getAtomPos(a->mIndex);
            a->mX = p.x;
            a->mY = p.y;
            a->mHasXY = true;
        }
    });
}

} // namespace Talvo
