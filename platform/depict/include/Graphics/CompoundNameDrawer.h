#pragma once

#include <Graphics/CellLabel.h>
#include <Graphics/ComponentImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

#include <QPointF>
#include <QStringList>

#include <vector>

namespace Graphics {

// Writes the record's name centred below the drawing and kept clear of the
// grid's overlay icons (the layer's overlay); a long name takes a few lines
// (CellLabel::maxLines), the last one elided. The root drawer fits the
// structure above it.
class CompoundNameDrawer
    : public ComponentImpl<CompoundNameDrawer, LayerComponent<CompoundLayerData>>,
      public CellLabel
{
public:
    static std::string componentName() { return "CompoundNameDrawer"; }
    void draw(CompoundLayerData& layer) override;
    QRectF labelRect(CompoundLayerData& layer) override;

    // Room kept free below the drawing for the record name, for a cell.
    static double nameHeight(const QRect& cell);

private:
    struct Block
    {
        QFont font;
        QStringList lines;
        // Where each line starts on its baseline.
        std::vector<QPointF> baselines;
        QRectF rect;
        // The rectangle and every line's ink.
        QRectF ink;
        double lineHeight = 0.0;
    };
    static Block layout(const CompoundLayerData& layer);
};

} // namespace Graphics
