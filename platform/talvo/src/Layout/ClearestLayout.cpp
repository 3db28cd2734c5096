#include "Layout/ClearestLayout.h"

#include "Layout/LayoutTidying.h"
#include "Layout/StatedRingLayout.h"

#include <GraphMol/Depictor/DepictUtils.h>
#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

#include <exception>

namespace Talvo {

bool ClearestLayout::depictedWithFlips(RDKit::RWMol& mol)
{
    if (RDDepict::getAllRotatableBonds(mol).empty())
        return false;
    // The search fails on some fragments (a flip about a bond it does not
    // hold): the layout then stays the first one.
    try {
        RDDepict::compute2DCoords(mol, nullptr, false, true, 3, 100, 1, true);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void ClearestLayout::keepWhereClearer(RDKit::RWMol& mol, LayoutChoice::Clarity& kept,
    const RDKit::RWMol& other, const LayoutChoice::Clarity& clarity)
{
    if (!clarity.clearerThan(kept))
        return;
    LayoutTidying::setPositions(mol, other.getConformer());
    kept = clarity;
}

bool ClearestLayout::layoutWhereClearer(
    RDKit::RWMol& mol, LayoutChoice::Clarity& kept, bool (*layOut)(RDKit::RWMol&))
{
    RDKit::RWMol other(mol);
    if (!layOut(other))
        return false;
    const LayoutChoice::Clarity drawn = LayoutTidying::tidiedWhereClearer(other);
    if (!drawn.clearerThan(kept))
        return false;
    LayoutTidying::setPositions(mol, other.getConformer());
    kept = drawn;
    return true;
}

bool ClearestLayout::layOut(RDKit::RWMol& mol, bool& searched)
{
    mol.updatePropertyCache(false);
    RDKit::MolOps::findSSSR(mol);
    // The depictor takes its bond angles from the hybridization: without
    // it, triple bonds and cumulated double bonds come out bent. Atoms
    // the valence model cannot type keep the depictor's default angles.
    try {
        RDKit::MolOps::setHybridization(mol);
    } catch (const std::exception&) { }
    RDDepict::compute2DCoords(mol);
    LayoutChoice::Clarity kept = LayoutTidying::tidiedWhereClearer(mol);
    searched = !kept.clean();
    if (!searched)
        return false;
    {
        RDKit::RWMol other(mol);
        if (depictedWithFlips(other))
            keepWhereClearer(mol, kept, other, LayoutTidying::tidiedWhereClearer(other));
    }
    // CoordGen's layout, then a ring drawn so that it keeps its stated
    // double-bond geometries, each in place of the molecule's where it is
    // clearer.
    bool coordGenKept = !kept.clean() && layoutWhereClearer(mol, kept, &LayoutChoice::coordGen);
    if (kept.lost && layoutWhereClearer(mol, kept, &StatedRingLayout::layOut))
        coordGenKept = false;
    return coordGenKept;
}

} // namespace Talvo
