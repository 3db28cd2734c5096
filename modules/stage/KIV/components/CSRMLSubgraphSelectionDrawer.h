#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

#include <QColor>

#include <vector>

namespace Graphics {

// Frames a selected record's cell in a colour of its own (colour table by
// record index, else the palette's highlight) over a lighter fill.
class CSRMLSubgraphSelectionDrawer
    : public ComponentImpl<CSRMLSubgraphSelectionDrawer, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "CSRMLSubgraphSelectionDrawer"; }

    void setColors(const std::vector<QColor>& colors) { mColors = colors; }
    const std::vector<QColor>& colors() const { return mColors; }

    void draw(CompoundLayerData& layer) override;

private:
    std::vector<QColor> mColors;
};

} // namespace Graphics
