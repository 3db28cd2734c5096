#pragma once

#include <Talvo/PropertyKey.h>

#include <QBrush>

namespace Graphics {
class CompoundLayerData;
}
namespace Talvo {
class Compound;
class GroupContainer;
} // namespace Talvo

// Reading and painting the atom groups that a subgraph matches in a
// structure, shared by the structure highlighters and the hydrogen rule.
namespace KIVMatchedGroups {

// The compound's matched groups under the key (computed on first read).
// A value of another class throws std::bad_cast; a value of the group class
// that holds no group container throws NexaBase::WrongTypeException.
const Talvo::GroupContainer& read(const Talvo::Compound& compound, const Talvo::PropertyKey& key);

// The compound that the cell's primitive was made from, or null.
const Talvo::Compound* compoundOf(const Graphics::CompoundLayerData& layer);

// Covers each group's atoms with discs and its inner bonds with bars in the
// brush. Bars stop one eighth short of each atom centre when shortBars,
// else they run from centre to centre. Atoms that the primitive lacks end
// their group.
void paint(Graphics::CompoundLayerData& layer, const Talvo::GroupContainer& groups,
    const QBrush& brush, bool shortBars);

} // namespace KIVMatchedGroups
