/*
 * Draws the label of each shown atom of a cell, then runs the atom drawers of list 0 on that atom,
 * each inside its own painter save and restore. The font comes from attribute 0, or from the
 * layer's atomFont when that attribute is empty.
 */
#include <Graphics/AtomDrawer.h>

#include "AtomLabel.h"

#include <Graphics/AtomCompoundFont.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/FontComponent.h>

#include <boost/make_shared.hpp>

#include <QPainter>

namespace Graphics {

AtomDrawer::AtomDrawer()
{
    // Attribute 0 starts as an AtomCompoundFont; setting it to a non-font component empties it.
    mSlots.addAttribute("FONT", ComponentSlots::family<FontComponent<AtomLayerData>>(),
        boost::make_shared<AtomCompoundFont>());
    mSlots.addList("ATOM_DRAWERS", ComponentSlots::family<LayerComponent<AtomLayerData>>());
}

void AtomDrawer::draw(CompoundLayerData& layer)
{
    if (!layer.compound || !layer.painter)
        return;
    // Built once from the cell's layer and reused for every atom; only atom changes below.
    AtomLayerData atomLayer(layer);
    FontComponent<AtomLayerData>* fonts =
        dynamic_cast<FontComponent<AtomLayerData>*>(mSlots.attribute(0).get());
    const std::vector<SharedComponent>& children = mSlots.entries(0);
    for (unsigned i = 0; i < layer.atomCount(); ++i) {
        // Hidden hydrogens get no label or drawers; they are counted on their neighbour's label.
        if (!layer.atomShown(i))
            continue;
        atomLayer.atom = &layer.compound->atoms[i];
        const QFont font = fonts ? fonts->font(atomLayer) : layer.atomFont;
        AtomLabel::layout(layer, i, font).draw(*layer.painter);
        for (const SharedComponent& c : children) {
            if (LayerComponent<AtomLayerData>* child =
                    dynamic_cast<LayerComponent<AtomLayerData>*>(c.get())) {
                layer.painter->save();
                // On an exception the painter is restored before rethrowing, so each save stays
                // paired with a restore.
                try {
                    child->draw(atomLayer);
                } catch (...) {
                    layer.painter->restore();
                    throw;
                }
                layer.painter->restore();
            }
        }
    }
}

} // namespace Graphics
