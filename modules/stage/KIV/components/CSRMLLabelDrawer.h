#pragma once

#include <Graphics/CellLabel.h>
#include <Graphics/ComponentImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

#include <QMutex>
#include <QRegExp>

#include <vector>

namespace Graphics {

// Writes a record's name at the top left of its cell, wrapped between
// words (inside a word only where it is wider than the line), leaving room
// at the right for the record number and keeping above the grid's overlay
// icons (the layer's overlay); a long name takes a few lines
// (CellLabel::maxLines), the last one elided, and the root drawer fits the
// structure below them. A subgraph without a nick gets the name
// subgraphName gives it. While a name pattern is set, every match of it in
// the lines is drawn in the highlight colour (a match across a line break
// on both lines), and a name cut short shows the lines that hold its first
// match, with "…" where text before or after is left out; the grid's
// tooltip gives the whole name.
class CSRMLLabelDrawer : public ComponentImpl<CSRMLLabelDrawer, LayerComponent<CompoundLayerData>>,
                         public CellLabel
{
public:
    static std::string componentName() { return "CSRMLLabelDrawer"; }

    // A wildcard pattern, case-insensitive; empty clears it.
    void setPattern(const QString& pattern);
    QRegExp pattern();

    void draw(CompoundLayerData& layer) override;
    QRectF labelRect(CompoundLayerData& layer) override;

private:
    struct Block
    {
        QFont font;
        QString label;
        std::vector<CellLabel::Line> lines;
        // The lines as written.
        QStringList shown;
        QRectF rect;
        // The rectangle and every line's ink.
        QRectF ink;
        double lineHeight = 0.0;
    };
    // Where the line's left end stands on its baseline.
    static QPointF baseline(const Block& block, int line);
    // Reads nothing that the lock guards: the pattern is the caller's copy.
    static Block layout(const CompoundLayerData& layer, const QRegExp& pattern);

    QMutex mMutex;
    QRegExp mPattern;
};

} // namespace Graphics
