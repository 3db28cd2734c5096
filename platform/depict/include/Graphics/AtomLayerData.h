#pragma once

#include <Graphics/CompoundLayerData.h>

#include <QFont>

#include <functional>

namespace Graphics {

class AtomPrimitive;

// The layer of one atom: the compound's layer with the atom being drawn and
// the source of its label font.
class AtomLayerData : public CompoundLayerData
{
public:
    AtomLayerData();
    explicit AtomLayerData(const CompoundLayerData& compoundLayer);
    ~AtomLayerData() override;

    // The label font the layer's font source gives (the base atom font
    // without a source).
    QFont sourceFont();

    const AtomPrimitive* atom;
    std::function<QFont(AtomLayerData&)> fontSource;
};

} // namespace Graphics
