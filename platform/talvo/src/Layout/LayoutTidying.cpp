#include "Layout/LayoutTidying.h"

#include "Layout/LayoutRelax.h"
#include "Layout/LinearCentres.h"
#include "Layout/LongBonds.h"
#include "Layout/PiledParts.h"
#include "Layout/RingBridges.h"

#include <GraphMol/ROMol.h>

namespace Talvo {

void LayoutTidying::tidy(RDKit::ROMol& mol)
{
    // Branched centres (four phenyls on two carbons, metal complexes)
    // can come out with whole rings on top of each other, which reads
    // as a different, fused structure: parts are then moved about
    // their rotatable bonds while that clears atoms.
    if (PiledParts::piledUp(mol))
        PiledParts::unpile(mol);
    // Two bridges of a bridged ring system drawn on one another.
    RingBridges::unfold(mol);
    // Where the layout bent a linear centre to clear a crowded part.
    LinearCentres::straighten(mol);
    // Where a macrocycle came out as a chain closed across the drawing.
    LongBonds::shorten(mol);
}

void LayoutTidying::setPositions(RDKit::ROMol& mol, const RDKit::Conformer& from)
{
    RDKit::Conformer& conf = mol.getConformer();
    for (unsigned a = 0; a < mol.getNumAtoms(); ++a)
        conf.setAtomPos(a, from.getAtomPos(a));
}

LayoutChoice::Clarity LayoutTidying::tidiedWhereClearer(RDKit::ROMol& mol)
{
    const LayoutChoice::Clarity untidied = LayoutChoice::clarity(mol);
    const RDKit::Conformer before(mol.getConformer());
    tidy(mol);
    LayoutChoice::Clarity kept = LayoutChoice::clarity(mol);
    if (untidied.clearerThan(kept)) {
        setPositions(mol, before);
        kept = untidied;
    }
    if (kept.hidden > 0 || kept.spread > LayoutChoice::Uneven)
        LayoutRelax::relax(mol, kept);
    return kept;
}

} // namespace Talvo
