/*
 * Holds a structure's atoms and bonds and finds an atom by its id. A lookup scans the atoms in
 * order unless indexAtoms has built a current index: an id-sorted list of atom positions that is
 * then binary-searched. If the index is missing, or its size no longer matches the atoms, lookups
 * fall back to the scan, so they stay correct either way.
 */
#include <CSRML/Structure.h>
#include <CSRML/AnnotationEntity.h>

#include <algorithm>
#include <utility>

namespace CSRML {

Structure::Structure(std::string id) : mId(std::move(id)) { }

const Atom* Structure::getAtom(const std::string& reference) const
{
    const int i = atomIndex(reference);
    return i < 0 ? nullptr : &mAtoms[static_cast<std::size_t>(i)];
}

int Structure::atomIndex(const std::string& reference) const
{
    // No index, or atoms added or removed since it was built: scan instead, and return the first
    // atom with this id.
    if (!mAtomOrder || mAtomOrder->size() != mAtoms.size()) {
        for (std::size_t i = 0; i < mAtoms.size(); ++i)
            if (mAtoms[i].getId() == reference)
                return static_cast<int>(i);
        return -1;
    }
    // The list is sorted by the ids of the atoms it points at, so this finds the first position
    // whose id is not less than the reference.
    const auto it = std::lower_bound(mAtomOrder->begin(), mAtomOrder->end(), reference,
        [this](std::uint32_t atom, const std::string& id) { return mAtoms[atom].getId() < id; });
    return it != mAtomOrder->end() && mAtoms[*it].getId() == reference ? static_cast<int>(*it) : -1;
}

bool Structure::isSubstructureMatch() const
{
    // Every annotation must name substructureMatch, so a structure with no annotations counts as
    // one.
    for (const Annotation& a : getAnnotations())
        if (a.getAnnotationEntity()->getFeatureKey() != "substructureMatch")
            return false;
    return true;
}

void Structure::indexAtoms()
{
    mAtoms.shrink_to_fit();
    mBonds.shrink_to_fit();
    mAtomOrder.reset();
    // Small structures keep no index, and each lookup scans them.
    if (mAtoms.size() <= UnindexedAtoms)
        return;
    auto order = std::make_shared<std::vector<std::uint32_t>>(mAtoms.size());
    for (std::size_t i = 0; i < mAtoms.size(); ++i)
        (*order)[i] = static_cast<std::uint32_t>(i);
    // A stable sort keeps duplicate ids in input order. Binary search then lands on the lowest
    // position among them, the same atom the scan returns.
    std::stable_sort(order->begin(), order->end(),
        [this](std::uint32_t a, std::uint32_t b) { return mAtoms[a].getId() < mAtoms[b].getId(); });
    mAtomOrder = std::move(order);
}

} // namespace CSRML
