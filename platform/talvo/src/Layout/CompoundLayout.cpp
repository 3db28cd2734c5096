#include "Layout/CompoundLayout.h"

#include <Talvo/Compound.h>
#include <Talvo/RDKitMolecule.h>

#include "Layout/AddedHydrogens.h"
#include "Layout/ClearestLayout.h"
#include "Layout/LayoutTurn.h"
#include "Perception/CumuleneStereo.h"
#include "Toolkit/RDKitGuard.h"

#include <GraphMol/RWMol.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Talvo {

namespace {

// Gives the depictor the record's double-bond geometry, which it keeps:
// newIndex maps compound atoms to atoms of mol (-1 for those left out). A
// reference neighbour left out is replaced by another neighbour of the same
// end, which turns the geometry over.
void giveGeometry(RDKit::RWMol& mol, const Compound& c, const std::vector<int>& newIndex)
{
    for (const SigmaSys* b : c.bonds()) {
        const SigmaSys::Geometry g = b->geometry();
        if (g != SigmaSys::Geometry::Cis && g != SigmaSys::Geometry::Trans)
            continue;
        const int first = newIndex[b->firstAtom().index()];
        const int second = newIndex[b->secondAtom().index()];
        if (first < 0 || second < 0)
            continue;
        bool cis = g == SigmaSys::Geometry::Cis;
        int refs[2] = {-1, -1};
        for (unsigned end = 0; end < 2; ++end) {
            const Talvo::Atom& at = end ? b->secondAtom() : b->firstAtom();
            const Talvo::Atom& across = end ? b->firstAtom() : b->secondAtom();
            const Talvo::Atom* ref = b->geometryReference(end);
            refs[end] = ref ? newIndex[ref->index()] : -1;
            if (refs[end] >= 0)
                continue;
            for (const Talvo::Atom* n : at.neighbors())
                if (n != &across && n != ref && newIndex[n->index()] >= 0) {
                    refs[end] = newIndex[n->index()];
                    cis = !cis;
                    break;
                }
        }
        // A cumulene's references lie at its chain's ends (CumuleneStereo).
        if (refs[0] < 0 || refs[1] < 0 ||
            !mol.getBondBetweenAtoms(unsigned(first), unsigned(refs[0])))
            continue;
        RDKit::Bond* rb = mol.getBondBetweenAtoms(unsigned(first), unsigned(second));
        if (!rb || rb->getBondType() != RDKit::Bond::DOUBLE)
            continue;
        if (int(rb->getBeginAtomIdx()) != first)
            std::swap(refs[0], refs[1]);
        rb->setStereoAtoms(unsigned(refs[0]), unsigned(refs[1]));
        rb->setStereo(cis ? RDKit::Bond::STEREOCIS : RDKit::Bond::STEREOTRANS);
    }
}

} // namespace

bool CompoundLayout::computePositions(Compound& c, bool* searched)
{
    bool tried = false;
    bool coordGenKept = false;
    if (c.mAtoms.empty())
        return coordGenKept;
    guardRDKit([&] {
        const std::vector<char> added = AddedHydrogens::of(c);
        std::vector<unsigned> laidOut;
        for (Talvo::Atom const* a : c.mAtoms)
            if (!added[a->mIndex])
                laidOut.push_back(a->mIndex);
        std::vector<int> newIndex(c.mAtoms.size(), -1);
        for (std::size_t k = 0; k < laidOut.size(); ++k)
            newIndex[laidOut[k]] = int(k);
        std::unique_ptr<RDKit::RWMol> mol = skeleton(c, added, laidOut.size() < c.mAtoms.size());
        giveGeometry(*mol, c, newIndex);
        coordGenKept = ClearestLayout::layOut(*mol, tried);
        // A cumulene of stated geometry whose ends came out the other way.
        CumuleneStereo::keepInLayout(*mol, c, newIndex);
        LayoutTurn::alongWidth(*mol);
        takePositions(mol->getConformer(), laidOut, c);
        if (laidOut.size() < c.mAtoms.size())
            AddedHydrogens::place(c, added, laidOut);
    });
    if (searched)
        *searched = tried;
    return coordGenKept;
}

std::unique_ptr<RDKit::RWMol> CompoundLayout::skeleton(
    const Compound& c, const std::vector<char>& added, bool anyAdded)
{
    std::unique_ptr<RDKit::RWMol> mol = RDKitMolecule::build(c, RDKitMolecule::ForPerception);
    if (anyAdded) {
        mol->beginBatchEdit();
        for (const Talvo::Atom* a : c.mAtoms)
            if (added[a->mIndex])
                mol->removeAtom(a->mIndex);
        mol->commitBatchEdit();
    }
    return mol;
}

void CompoundLayout::takePositions(
    const RDKit::Conformer& layout, const std::vector<unsigned>& laidOut, Compound& c)
{
    // Atoms keep their order in the smaller molecule.
    for (std::size_t k = 0; k < laidOut.size(); ++k) {
        Talvo::Atom* a = c.mAtoms[laidOut[k]];
        const auto& p = layout.getAtomPos(static_cast<unsigned>(k));
        a->mX = p.x;
        a->mY = p.y;
        a->mHasXY = true;
    }
}

// The compound's lazy layout stands with the layout it runs: the object
// model includes no RDKit work.
void Compound::ensurePositions() const
{
    if (mPositioned)
        return;
    if (needsLayout() && heavyAtomCount() <= MaxLaidOutAtoms) {
        CompoundLayout::computePositions(const_cast<Compound&>(*this));
        mLayoutComputed = true;
    }
    mPositioned = true;
}

} // namespace Talvo
