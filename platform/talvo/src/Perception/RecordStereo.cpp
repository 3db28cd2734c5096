#include "Perception/RecordStereo.h"

#include "Perception/CumuleneStereo.h"

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

namespace Talvo {

void RecordStereo::perceive(RDKit::RWMol& mol)
{
    bool any = false;
    for (const RDKit::Atom* a : mol.atoms())
        any = any || a->getChiralTag() == RDKit::Atom::CHI_TETRAHEDRAL_CW ||
            a->getChiralTag() == RDKit::Atom::CHI_TETRAHEDRAL_CCW;
    for (const RDKit::Bond* b : mol.bonds())
        any = any || b->getBondDir() != RDKit::Bond::NONE ||
            b->getStereo() != RDKit::Bond::STEREONONE ||
            b->hasProp(RDKit::common_properties::_UnknownStereo);
    if (!any) {
        CumuleneStereo::perceive(mol);
        return;
    }
    if (mol.getNumConformers()) {
        // The Mol block reader read the geometry before the rings were
        // known: ring double bonds are no stereo bonds.
        RDKit::MolOps::clearSingleBondDirFlags(mol);
        RDKit::MolOps::detectBondStereochemistry(mol);
    }
    RDKit::MolOps::assignStereochemistry(mol, true, true);
    // An N-H+ inverts through its free base: its configuration is not
    // defined, whatever the record states, and neither is a centre that is
    // a stereocentre only relative to it (the far carbon of a piperidinium).
    // RDKit keeps such a nitrogen where its hydrogen is an atom (a 3D file).
    bool dropped = false;
    for (RDKit::Atom* a : mol.atoms())
        if (protonatedNitrogen(a) && a->getChiralTag() != RDKit::Atom::CHI_UNSPECIFIED) {
            a->setChiralTag(RDKit::Atom::CHI_UNSPECIFIED);
            a->clearProp(RDKit::common_properties::_CIPCode);
            dropped = true;
        }
    if (dropped)
        RDKit::MolOps::assignStereochemistry(mol, true, true);
    CumuleneStereo::perceive(mol);
}

bool RecordStereo::protonatedNitrogen(const RDKit::Atom* atom)
{
    return atom->getAtomicNum() == 7 && atom->getFormalCharge() > 0 &&
        atom->getTotalNumHs(true) > 0;
}

Atom::Chirality RecordStereo::chiralityOf(const RDKit::Atom* atom)
{
    switch (atom->getChiralTag()) {
    case RDKit::Atom::CHI_TETRAHEDRAL_CW:
        return Atom::Chirality::Clockwise;
    case RDKit::Atom::CHI_TETRAHEDRAL_CCW:
        return Atom::Chirality::Anticlockwise;
    default:
        return Atom::Chirality::Unspecified;
    }
}

SigmaSys::FileWedge RecordStereo::fileWedgeOf(const RDKit::Bond* bond)
{
    if (bond->getBondType() != RDKit::Bond::SINGLE)
        return SigmaSys::FileWedge::None;
    unsigned v = 0;
    if (bond->getPropIfPresent(RDKit::common_properties::_MolFileBondStereo, v))
        return v == 1 ? SigmaSys::FileWedge::Wedge
            : v == 6  ? SigmaSys::FileWedge::Hash
            : v == 4  ? SigmaSys::FileWedge::Either
                      : SigmaSys::FileWedge::None;
    if (bond->getPropIfPresent(RDKit::common_properties::_MolFileBondCfg, v))
        return v == 1 ? SigmaSys::FileWedge::Wedge
            : v == 3  ? SigmaSys::FileWedge::Hash
            : v == 2  ? SigmaSys::FileWedge::Either
                      : SigmaSys::FileWedge::None;
    return SigmaSys::FileWedge::None;
}

} // namespace Talvo
