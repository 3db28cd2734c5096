#pragma once

#include <Graphics/CompoundLayerData.h>
#include <Graphics/ComponentImpl.h>
#include <Graphics/LayerComponent.h>
#include <Talvo/PropertyKey.h>

#include <QColor>
#include <QMutex>

#include <vector>

namespace Graphics {

// An earlier structure highlighter, kept for code that builds it directly:
// marks the groups of each key in a framed cell, bars from centre to
// centre, and writes the primitive's error text into the cell.
class CSRMLCompoundHighlighter
    : public ComponentImpl<CSRMLCompoundHighlighter, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "CSRMLCompoundHighlighter"; }
    bool is_static() const override { return true; }

    // One colour index per key.
    void setHighlight(
        const std::vector<Talvo::PropertyKey>& keys, const std::vector<int>& colorIndices);

    void draw(CompoundLayerData& layer) override;

private:
    QMutex mMutex;
    std::vector<Talvo::PropertyKey> mKeys;
    std::vector<QColor> mColors;
    std::vector<int> mColorIndices;
};

} // namespace Graphics
