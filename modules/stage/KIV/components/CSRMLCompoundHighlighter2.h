#pragma once

#include "components/KIVColorTable.h"
#include "components/KIVHighlightedHits.h"
#include "model/RecordIdSet.h"

#include <Graphics/CompoundLayerData.h>
#include <Graphics/ComponentImpl.h>
#include <Graphics/LayerComponent.h>

#include <QColor>

#include <memory>
#include <vector>

namespace Graphics {

// The structure highlighter: in every highlighted structure, covers the
// atoms that each highlighted subgraph matches with discs and bars in the
// subgraph's colour (as it looks at alpha 128), on a light cell background;
// where several subgraphs meet on an atom or bond, each colour shows
// (KIVMatchedGroups::paintAll).
class CSRMLCompoundHighlighter2
    : public ComponentImpl<CSRMLCompoundHighlighter2, LayerComponent<CompoundLayerData>>
{
public:
    using Keys = KIVHighlightedHits::Keys;

    static std::string componentName() { return "CSRMLCompoundHighlighter2"; }
    bool is_static() const override { return true; }

    // Each setter takes the component's lock.
    void setKeys(const Keys& keys);
    void setGroupKeys(const std::shared_ptr<SubgraphGroupKeys>& keys);
    void setColors(const std::vector<QColor>& colors);
    void setHighlight(const RecordIdSet& structures, const RecordIdSet& subgraphs);
    void setSource(const Talvo::SharedSource& source);
    // The current pair's record; not owned, null unbinds.
    void setMatches(const KIVMatches* matches);

    void draw(CompoundLayerData& layer) override;

    // The background of a structure cell under matched groups.
    static QColor background() { return QColor(KIVColorTable::StructureBackground); }

private:
    // Its lock guards the colours too.
    KIVHighlightedHits mHits;
    std::vector<QColor> mColors;
    // Per colour: the first colour painted alike, so that subgraphs painted
    // alike count as one colour.
    std::vector<unsigned> mColourOf;
};

} // namespace Graphics
