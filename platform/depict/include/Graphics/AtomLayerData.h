#ifndef GRAPHICS_ATOMLAYERDATA_H
#define GRAPHICS_ATOMLAYERDATA_H

#include <Graphics/CompoundLayerData.h>

#include <QFont>

#include <functional>

namespace Graphics {

class AtomPrimitive;

// The layer of one atom: the compound's layer with the atom being drawn and
// the source of its label font.
class AtomLayerData : public CompoundLayerData {
public:
    AtomLayerData();
    explicit AtomLayerData(CompoundLayerData const& compoundLayer);
    ~AtomLayerData() override;

    // The label font the layer's font source gives (the base atom font
    // without a source).
    QFont sourceFont();

    AtomPrimitive const* atom;
    std::function<QFont(AtomLayerData&)> fontSource;
};

} // namespace Graphics

#endif
