/*
 * Draws a grey ring over each atom annotated as aromatic; its single attribute slot holds an atom
 * font component.
 */
#include "components/CSRMLAromaticAtomDrawer.h"

#include "components/AromaticMark.h"

#include <CSRML/Annotation.h>
#include <CSRML/AnnotationEntity.h>
#include <CSRML/Atom.h>
#include <Graphics/AtomPrimitive.h>

#include <QPainter>

namespace Graphics {

std::vector<std::string> CSRMLAromaticAtomDrawer::attribute_names() const
{
    return joinAttributeNames("FONT");
}

boost::shared_ptr<Component> CSRMLAromaticAtomDrawer::attribute_get(unsigned index) const
{
    // Only slot 0 exists; any other index yields an empty pointer.
    return index == 0 ? boost::shared_ptr<Component>(mFont) : boost::shared_ptr<Component>();
}

void CSRMLAromaticAtomDrawer::attribute_set(unsigned index, boost::shared_ptr<Component> component)
{
    if (index == 0)
        mFont = boost::dynamic_pointer_cast<FontComponent<AtomLayerData>>(component);
}

bool CSRMLAromaticAtomDrawer::attribute_exists(unsigned index) const
{
    // Slot 0 counts as present only while a font component is held, since an empty pointer has a
    // use count of 0.
    return index == 0 && mFont.use_count() > 0;
}

void CSRMLAromaticAtomDrawer::draw(AtomLayerData& layer)
{
    if (!layer.atom || !layer.painter)
        return;
    // The compound generator stores each atom primitive's CSRML atom under this key.
    const CSRML::Atom* atom = layer.atom->value<const CSRML::Atom*>("const CSRML::Atom*");
    if (!atom || !hasPlainAnnotation(*atom, "aromaticAtom"))
        return;
    QPainter& painter = *layer.painter;
    painter.setPen(aromaticMarkPen());
    const QPointF p = layer.trans(layer.atom->position);
    // The point, drawn with the 8-pixel round pen, fills the centre; the 6-pixel ellipse drawn
    // with the same pen makes a ring about 14 pixels across.
    painter.drawPoints(&p, 1);
    painter.drawEllipse(QRectF(p.x() - 3, p.y() - 3, 6, 6));
}

} // namespace Graphics
