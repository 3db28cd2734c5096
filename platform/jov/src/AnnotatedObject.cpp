#include <CSRML/AnnotatedObject.h>
#include <CSRML/AnnotationEntity.h>

namespace CSRML {

bool AnnotatedObject::hasAnnotation(const std::string& featureKey, bool negation) const
{
    for (const Annotation& a : mAnnotations)
        if (a.getNegation() == negation && a.getAnnotationEntity()->getFeatureKey() == featureKey)
            return true;
    return false;
}

} // namespace CSRML
