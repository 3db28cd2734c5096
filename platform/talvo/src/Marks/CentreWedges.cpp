/*
 * Sets each bond's stereo mark, indexed by compound bond, either from the wedges stored with the
 * author's file or from RDKit's wedging of a DrawnMolecule built from the shown atoms. The
 * DrawnMolecule's bond and atom maps carry RDKit's choices back to compound bonds and narrow-end
 * atoms. `hidden`, indexed by compound atom, loses each hydrogen that is shown, so the next pass
 * wedges on it too.
 */
#include "Marks/CentreWedges.h"

#include <Talvo/Compound.h>

#include "Marks/DrawnMolecule.h"
#include "Marks/ShownHydrogens.h"

#include <GraphMol/FileParsers/MolFileStereochem.h>
#include <GraphMol/RWMol.h>

namespace Talvo {

void CentreWedges::authorsWedges(const Compound& c, std::vector<Mark>& marks)
{
    // File wedges other than the three listed leave the bond's mark as it was.
    for (const SigmaSys* b : c.bonds()) {
        switch (b->fileWedge()) {
        case SigmaSys::FileWedge::Wedge:
            marks[b->index()].style = Style::Wedge;
            break;
        case SigmaSys::FileWedge::Hash:
            marks[b->index()].style = Style::Hash;
            break;
        case SigmaSys::FileWedge::Either:
            marks[b->index()].style = Style::Either;
            break;
        default:
            break;
        }
    }
}

void CentreWedges::wedgeCentres(
    const Compound& c, std::vector<Mark>& marks, std::vector<char>& hidden)
{
    // Junction hydrogens are shown before any wedging, so the first pass can already put wedges on
    // them.
    ShownHydrogens::showJunctionHydrogens(c, hidden);
    // This makes at most two passes; the second runs only when the first showed a hydrogen.
    for (int pass = 0; pass < 2; ++pass)
        if (!wedgeOnce(c, marks, hidden))
            break;
}

bool CentreWedges::wedgeOnce(const Compound& c, std::vector<Mark>& marks, std::vector<char>& hidden)
{
    // Wedges and hashes from an earlier pass are cleared but keep their narrow atom; Either marks
    // survive.
    for (Mark& m : marks)
        if (m.style == Style::Wedge || m.style == Style::Hash)
            m = Mark{Style::Plain, m.narrow};
    DrawnMolecule d = DrawnMolecule::of(c, hidden);
    RDKit::WedgeMolBonds(*d.mol, &d.mol->getConformer());
    std::vector<char> wedged(c.atoms().size(), 0);
    for (const RDKit::Bond* rb : d.mol->bonds()) {
        const RDKit::Bond::BondDir dir = rb->getBondDir();
        if (dir != RDKit::Bond::BEGINWEDGE && dir != RDKit::Bond::BEGINDASH)
            continue;
        Mark& m = marks[unsigned(d.oldBond[rb->getIdx()])];
        m.style = dir == RDKit::Bond::BEGINWEDGE ? Style::Wedge : Style::Hash;
        // The narrow end is the compound atom at the wedge's begin atom, which RDKit makes the
        // stereocentre.
        m.narrow = d.oldIndex[rb->getBeginAtomIdx()];
        wedged[m.narrow] = 1;
    }
    // A centre left without a wedge takes it on its hydrogen.
    bool shownHydrogen = false;
    for (const RDKit::Atom* ra : d.mol->atoms()) {
        const RDKit::Atom::ChiralType t = ra->getChiralTag();
        const unsigned old = d.oldIndex[ra->getIdx()];
        if ((t != RDKit::Atom::CHI_TETRAHEDRAL_CW && t != RDKit::Atom::CHI_TETRAHEDRAL_CCW) ||
            wedged[old])
            continue;
        for (const Talvo::Atom* n : c.atoms()[old]->neighbors())
            if (hidden[n->index()] &&
                ShownHydrogens::placeShown(c, *c.mAtoms[n->index()], *c.mAtoms[old], hidden)) {
                hidden[n->index()] = 0;
                shownHydrogen = true;
            }
    }
    return shownHydrogen;
}

} // namespace Talvo
