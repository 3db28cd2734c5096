#pragma once

#include "model/RecordIdSet.h"

#include <Graphics/CompoundLayerData.h>
#include <Graphics/ComponentImpl.h>
#include <Graphics/LayerComponent.h>
#include <Talvo/SharedSource.h>

#include <QColor>
#include <QMutex>

#include <vector>

namespace Graphics {

// Fills the cell of every highlighted subgraph with a light tint of the
// subgraph's colour (its record id modulo the colour table, or the palette's
// highlight colour without a table).
class CSRMLSubgraphHighlighter
    : public ComponentImpl<CSRMLSubgraphHighlighter, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "CSRMLSubgraphHighlighter"; }
    bool is_static() const override { return true; }

    void setSource(const Talvo::SharedSource& source);
    void setHighlight(const RecordIdSet& highlighted);
    void setColors(const std::vector<QColor>& colors);

    // Draws only while someone besides this component holds the source.
    void draw(CompoundLayerData& layer) override;

    // The tint of a colour: halfway to white, opaque.
    static QColor tint(const QColor& color);

private:
    QMutex mMutex;
    Talvo::SharedSource mSource;
    RecordIdSet mHighlighted;
    std::vector<QColor> mColors;
};

} // namespace Graphics
