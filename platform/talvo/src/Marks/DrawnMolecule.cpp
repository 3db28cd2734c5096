/*
 * Turns a compound and its hidden-hydrogen flags into an RDKit molecule at the drawn positions.
 * Shown atoms are added first, filling both atom maps. Bonds follow between shown atoms, filling
 * the bond map in molecule bond order, and then the conformer. Each centre's chiral tag comes
 * after the bonds, because RDKit reads a tag against the atom's bond order. Rings and aromaticity
 * are set last.
 */
#include "Marks/DrawnMolecule.h"

#include <Talvo/Compound.h>

#include "Perception/RingPerception.h"

#include <GraphMol/MolOps.h>

#include <algorithm>
#include <cstddef>
#include <exception>

namespace Talvo {

namespace {

// Parity of the permutation that takes the order `from` to the order `to`
// (the same elements).
bool oddPermutation(std::vector<unsigned> from, const std::vector<unsigned>& to)
{
    // Each swap is one transposition, so the parity of the swap count is the permutation's parity.
    // Example: {1,2,3} to {2,3,1} swaps twice, giving {2,1,3} and then {2,3,1}, so the result is
    // even. An element of `to` missing from the rest of `from` is skipped.
    bool odd = false;
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) {
        if (from[i] == to[i])
            continue;
        auto it = std::find(from.begin() + std::ptrdiff_t(i) + 1, from.end(), to[i]);
        if (it == from.end())
            continue;
        std::iter_swap(from.begin() + std::ptrdiff_t(i), it);
        odd = !odd;
    }
    return odd;
}

} // namespace

DrawnMolecule DrawnMolecule::of(const Compound& c, const std::vector<char>& hidden)
{
    DrawnMolecule d;
    d.mol = std::make_unique<RDKit::RWMol>();
    d.newIndex.assign(c.atoms().size(), -1);
    for (const Talvo::Atom* a : c.atoms()) {
        if (hidden[a->index()])
            continue;
        RDKit::Atom atom(a->element().atomicNumber());
        atom.setFormalCharge(a->mCharge);
        if (a->mIsotope > 0)
            atom.setIsotope(unsigned(a->mIsotope));
        atom.setNumRadicalElectrons(unsigned(std::max(0, a->mRadicals)));
        unsigned hydrogens = 0;
        for (const Talvo::Atom* n : a->neighbors())
            hydrogens += hidden[n->index()] ? 1u : 0u;
        // Hidden neighbours become an explicit hydrogen count, and implicit hydrogens are turned
        // off so that the count stays exactly as drawn.
        atom.setNoImplicit(true);
        atom.setNumExplicitHs(hydrogens);
        d.newIndex[a->index()] = int(d.mol->addAtom(&atom, true, false));
        d.oldIndex.push_back(a->index());
    }
    for (const SigmaSys* b : c.bonds()) {
        const int f = d.newIndex[b->firstAtom().index()];
        const int s = d.newIndex[b->secondAtom().index()];
        if (f < 0 || s < 0)
            continue;
        d.mol->addBond(unsigned(f), unsigned(s),
            b->mOrder == 3       ? RDKit::Bond::TRIPLE
                : b->mOrder == 2 ? RDKit::Bond::DOUBLE
                                 : RDKit::Bond::SINGLE);
        d.oldBond.push_back(int(b->index()));
    }
    // The conformer is indexed by molecule atom, and addConformer hands it to the molecule.
    auto* conf = new RDKit::Conformer(d.mol->getNumAtoms());
    for (unsigned k = 0; k < d.oldIndex.size(); ++k) {
        const Talvo::Atom& a = *c.mAtoms[d.oldIndex[k]];
        conf->setAtomPos(k, RDGeom::Point3D(a.mX, a.mY, 0.0));
    }
    conf->set3D(false);
    d.mol->addConformer(conf, true);
    for (unsigned k = 0; k < d.oldIndex.size(); ++k) {
        const Talvo::Atom& a = c.getAtomByIndex(d.oldIndex[k]);
        if (a.chirality() == Atom::Chirality::Unspecified)
            continue;
        // The compound's neighbour order, and the molecule's: shown
        // neighbours in bond order, then the hidden hydrogen.
        std::vector<unsigned> given, drawn, hiddenOnes;
        for (const Talvo::Atom* n : a.neighbors())
            given.push_back(n->index());
        RDKit::Atom* atom = d.mol->getAtomWithIdx(k);
        for (const RDKit::Bond* rb : d.mol->atomBonds(atom))
            drawn.push_back(d.oldIndex[rb->getOtherAtomIdx(k)]);
        for (unsigned n : given)
            if (d.newIndex[n] < 0)
                drawn.push_back(n);
        atom->setChiralTag(a.chirality() == Atom::Chirality::Clockwise
                ? RDKit::Atom::CHI_TETRAHEDRAL_CW
                : RDKit::Atom::CHI_TETRAHEDRAL_CCW);
        // Example: compound order {5,7,9,12} and drawn order {7,5,9,12} differ by one swap, which
        // is odd, so the tag is inverted to keep the same configuration. No parity check is made
        // when the lists differ in length.
        if (drawn.size() == given.size() && oddPermutation(given, drawn))
            atom->invertChirality();
    }
    d.mol->updatePropertyCache(false);
    RingPerception::findRings(*d.mol);
    // Symmetry (which centres and double bonds are real) is judged on the
    // aromatic form, as for the record itself.
    try {
        RDKit::MolOps::setAromaticity(*d.mol);
    } catch (const std::exception&) { }
    return d;
}

} // namespace Talvo
