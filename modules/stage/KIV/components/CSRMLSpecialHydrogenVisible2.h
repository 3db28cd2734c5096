#pragma once

#include "components/KIVHighlightedHits.h"
#include "model/RecordIdSet.h"

#include <Graphics/ComponentImpl.h>
#include <Graphics/HydrogenVisible.h>

#include <memory>

namespace Graphics {

// The hydrogen rule of the match page: shows the hydrogens of groups that
// a highlighted subgraph matches in a highlighted structure, and every
// hydrogen that is no plain C-H hydrogen (a hydrogen stays hidden only on a
// carbon that also carries a non-hydrogen neighbour).
class CSRMLSpecialHydrogenVisible2
    : public ComponentImpl<CSRMLSpecialHydrogenVisible2, HydrogenVisible>
{
public:
    using Keys = KIVHighlightedHits::Keys;

    static std::string componentName() { return "CSRMLSpecialHydrogenVisible2"; }
    bool is_static() const override { return true; }

    void setKeys(const Keys& keys);
    void setGroupKeys(const std::shared_ptr<SubgraphGroupKeys>& keys);
    void setHighlight(const RecordIdSet& structures, const RecordIdSet& subgraphs);
    void setSource(const Talvo::SharedSource& source);
    void setMatches(const KIVMatches* matches);

    // Only turns visibility bits on.
    void visible(CompoundLayerData& layer) override;

private:
    void showMatchedHydrogens(CompoundLayerData& layer);

    KIVHighlightedHits mHits;
};

} // namespace Graphics
