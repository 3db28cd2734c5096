/*
 * Draws a grey stroke over the middle half of each bond annotated as aromatic, placed between the
 * compound primitive's atom positions.
 */
#include "components/CSRMLAromaticBondDrawer.h"

#include "components/AromaticMark.h"

#include <CSRML/Annotation.h>
#include <CSRML/AnnotationEntity.h>
#include <CSRML/Bond.h>
#include <Graphics/BondPrimitive.h>
#include <Graphics/CompoundPrimitive.h>

#include <QPainter>

namespace Graphics {

void CSRMLAromaticBondDrawer::draw(BondLayerData& layer)
{
    if (!layer.bond || !layer.painter || !layer.compound)
        return;
    const CSRML::Bond* bond = layer.bond->value<const CSRML::Bond*>("const CSRML::Bond*");
    if (!bond || !hasPlainAnnotation(*bond, "aromaticBond"))
        return;
    const std::vector<AtomPrimitive>& atoms = layer.compound->atoms;
    // An end index outside the compound's atoms skips the bond rather than reading past the
    // vector.
    if (layer.bond->first >= atoms.size() || layer.bond->second >= atoms.size())
        return;
    using Point = Math::Vector<double, 2u, Math::DummyVectorAllocator>;
    const Point a = atoms[layer.bond->first].position;
    const Point b = atoms[layer.bond->second].position;
    const Point middle = (a + b) * 0.5;
    QPainter& painter = *layer.painter;
    painter.setPen(aromaticMarkPen());
    // The stroke runs between the quarter points: with a at (0,0) and b at (4,0), middle is (2,0),
    // so it goes from (1,0) to (3,0).
    painter.drawLine(layer.trans((a + middle) * 0.5), layer.trans((b + middle) * 0.5));
}

} // namespace Graphics
