#pragma once

#include <CSRML/AnnotatedObject.h>
#include <CSRML/Annotation.h>
#include <CSRML/AnnotationEntity.h>

#include <QColor>
#include <QPen>

#include <string>

namespace Graphics {

// The grey of the aromatic marks.
inline QColor aromaticMarkColor()
{
    return QColor(127, 127, 127, 64);
}

// The pen of the aromatic marks: a round stroke 8 pixels wide.
inline QPen aromaticMarkPen()
{
    QPen pen;
    pen.setColor(aromaticMarkColor());
    pen.setWidthF(8.0);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Whether the object carries an annotation of that feature that is not
// negated.
inline bool hasPlainAnnotation(const CSRML::AnnotatedObject& object, const std::string& featureKey)
{
    for (const CSRML::Annotation& annotation : object.getAnnotations())
        if (!annotation.getNegation() && annotation.getAnnotationEntity() &&
            annotation.getAnnotationEntity()->getFeatureKey() == featureKey)
            return true;
    return false;
}

} // namespace Graphics
