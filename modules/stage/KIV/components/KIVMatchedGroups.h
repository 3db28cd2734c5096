#pragma once

#include <Talvo/PropertyKey.h>

#include <Talvo/GroupContainer.h>

#include <QBrush>

#include <vector>

namespace Graphics {
class CompoundLayerData;
}
namespace Talvo {
class Compound;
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

// The groups of one subgraph with the brush they are painted in.
struct Highlight
{
    Talvo::GroupContainer groups;
    QBrush brush;
};

// Paints several subgraphs' groups as paint does with short bars, but where
// highlights of different colours meet, each colour shows and none is laid
// over another: an atom that several cover gets a disc split into equal
// sectors, one per colour, clockwise from the top in the highlights'
// order; a bond that several cover gets parallel stripes, one per colour,
// together as wide as one bar. Bars are painted first, discs over their
// ends. Highlights of one colour count as one.
void paintAll(Graphics::CompoundLayerData& layer, const std::vector<Highlight>& highlights);

} // namespace KIVMatchedGroups
