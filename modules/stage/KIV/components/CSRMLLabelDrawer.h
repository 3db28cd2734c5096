#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

#include <QMutex>
#include <QRegExp>

namespace Graphics {

// Writes a record's name at the top left of its cell, wrapped anywhere,
// leaving room at the right for the record number and keeping above the
// grid's overlay icons (the layer's overlay); a subgraph without a nick
// gets the name subgraphName gives it. While a name pattern is
// set, every match of it in the name is drawn in the highlight colour.
class CSRMLLabelDrawer : public ComponentImpl<CSRMLLabelDrawer, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "CSRMLLabelDrawer"; }

    // A wildcard pattern, case-insensitive; empty clears it.
    void setPattern(const QString& pattern);
    QRegExp pattern();

    void draw(CompoundLayerData& layer) override;

private:
    QMutex mMutex;
    QRegExp mPattern;
};

} // namespace Graphics
