/*
 * Applies the match page's hydrogen rule in two passes under the hits' mutex. The first pass shows
 * the hydrogens in the groups that the highlighted hits name for the highlighted structure. The
 * second pass shows every hydrogen that is not on exactly one carbon, plus all hydrogens of a
 * carbon that carries only hydrogens. Both passes only set bits. The setters forward to the
 * KIVHighlightedHits member, which holds the keys, highlight sets, source and matches that the
 * first pass reads.
 */
#include "components/CSRMLSpecialHydrogenVisible2.h"

#include "components/KIVMatchedGroups.h"

#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>
#include <Talvo/Atom.h>
#include <Talvo/Element.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/Source.h>

#include <QMutexLocker>

namespace Graphics {

void CSRMLSpecialHydrogenVisible2::setKeys(const Keys& keys)
{
    mHits.setKeys(keys);
}

void CSRMLSpecialHydrogenVisible2::setGroupKeys(const std::shared_ptr<SubgraphGroupKeys>& keys)
{
    mHits.setGroupKeys(keys);
}

void CSRMLSpecialHydrogenVisible2::setHighlight(
    const RecordIdSet& structures, const RecordIdSet& subgraphs)
{
    mHits.setHighlight(structures, subgraphs);
}

void CSRMLSpecialHydrogenVisible2::setSource(const Talvo::SharedSource& source)
{
    mHits.setSource(source);
}

void CSRMLSpecialHydrogenVisible2::setMatches(const KIVMatches* matches)
{
    mHits.setMatches(matches);
}

void CSRMLSpecialHydrogenVisible2::showMatchedHydrogens(CompoundLayerData& layer)
{
    const Talvo::Compound* compound = KIVMatchedGroups::compoundOf(layer);
    Talvo::URId s = 0;
    // Nothing is shown unless the cell's compound is found and the hits report a highlighted
    // structure id for this layer.
    if (!compound || !mHits.highlightedStructure(layer, s))
        return;
    // Each class of matched groups once, whatever its colours.
    static const std::vector<unsigned> oneColour;
    for (const KIVHighlightedHits::Hit& hit : mHits.hits(s, oneColour)) {
        const Talvo::PropertyKey* key = mHits.key(hit.groupClass);
        // A group class with no property key has no groups to read and is skipped.
        if (!key)
            continue;
        for (const Talvo::Group& group : KIVMatchedGroups::read(*compound, *key))
            for (const Talvo::Atom* atom : group)
                if (atom->element() == Talvo::HYDROGEN &&
                    atom->index() < layer.hydrogenVisible.size())
                    layer.hydrogenVisible[atom->index()] = true;
    }
}

void CSRMLSpecialHydrogenVisible2::visible(CompoundLayerData& layer)
{
    QMutexLocker lock(&mHits.mutex());
    if (!layer.compound)
        return;
    showMatchedHydrogens(layer);

    const std::vector<AtomPrimitive>& atoms = layer.compound->atoms;
    // n is the shorter of the atom list and the visibility vector. The lambdas still guard indices
    // taken from neighbour lists, giving element 0 and no neighbours past either end.
    const unsigned n = unsigned(std::min(atoms.size(), layer.hydrogenVisible.size()));
    const auto element = [&](unsigned i) { return i < atoms.size() ? atoms[i].element : 0; };
    const auto neighbours = [&](unsigned i) -> const std::vector<unsigned>& {
        static const std::vector<unsigned> none;
        return i < layer.neighbours.size() ? layer.neighbours[i] : none;
    };
    for (unsigned i = 0; i < n; ++i) {
        // Skips what is already visible (from the group pass or earlier) and every atom that is
        // not hydrogen, element 1; element 6 below is carbon.
        if (layer.hydrogenVisible[i] || element(i) != 1)
            continue;
        const std::vector<unsigned>& around = neighbours(i);
        // A hydrogen with no neighbour, with two, or on a non-carbon is always shown, such as the
        // H of an O-H.
        if (around.size() != 1 || element(around.front()) != 6) {
            layer.hydrogenVisible[i] = true;
            continue;
        }
        // A hydrogen on a carbon: shown only when the carbon carries
        // nothing but hydrogens, and then with all of them (methane).
        const std::vector<unsigned>& onCarbon = neighbours(around.front());
        // The carbon's list includes this hydrogen itself. For methane all four neighbours are
        // hydrogens, so all four are shown; on a methyl carbon the neighbouring carbon keeps all
        // three hidden.
        bool onlyHydrogens = true;
        for (unsigned c : onCarbon)
            onlyHydrogens = onlyHydrogens && element(c) == 1;
        if (onlyHydrogens)
            for (unsigned c : onCarbon)
                if (c < layer.hydrogenVisible.size())
                    layer.hydrogenVisible[c] = true;
    }
}

} // namespace Graphics
