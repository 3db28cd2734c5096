#include "Perception/CompoundPerception.h"

#include <Talvo/Compound.h>
#include <Talvo/RDKitMolecule.h>

#include "Perception/RingPerception.h"
#include "Toolkit/RDKitGuard.h"

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

#include <memory>
#include <vector>

namespace Talvo {

void CompoundPerception::perceive(Compound& c)
{
    bool given = false;
    for (const SigmaSys* b : c.mBonds)
        given = given || b->mAromatic;
    guardRDKit([&] {
        std::unique_ptr<RDKit::RWMol> mol = RDKitMolecule::build(c, RDKitMolecule::ForPerception);
        mol->updatePropertyCache(false);
        RingPerception::findRings(*mol);
        if (!given) {
            // Compounds of any kind arrive here (query-like ones among them):
            // when RDKit cannot tell aromaticity, nothing is aromatic.
            try {
                RDKit::MolOps::setAromaticity(*mol);
            } catch (std::exception const&) { }
        }
        RDKit::RingInfo const* ri = mol->getRingInfo();
        // By iteration: a bond looked up by index walks the bond list.
        std::vector<char> aromaticBond(mol->getNumBonds(), 0);
        for (RDKit::Bond const* rb : mol->bonds())
            aromaticBond[rb->getIdx()] = rb->getIsAromatic();
        c.mRings.clear();
        for (Talvo::Atom* a : c.mAtoms) {
            a->mNRing = static_cast<unsigned short>(ri->numAtomRings(a->mIndex));
            a->mMinRing = static_cast<unsigned short>(ri->minAtomRingSize(a->mIndex));
            a->mRingSizes = 0;
            a->mAromatic = !given && mol->getAtomWithIdx(a->mIndex)->getIsAromatic();
        }
        for (auto const& ring : ri->atomRings()) {
            c.mRings.emplace_back(ring.begin(), ring.end());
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
                b->mAromatic = aromaticBond[b->mIndex];
            }
        }
    });
}

// The compound's lazy perception stands with the perception it runs: the
// object model includes no RDKit work.
void Compound::ensurePerception() const
{
    if (mPerceived)
        return;
    CompoundPerception::perceive(const_cast<Compound&>(*this));
    mPerceived = true;
}

} // namespace Talvo
