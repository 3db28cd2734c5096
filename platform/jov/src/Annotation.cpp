/*
 * Pairs an annotation entity, kept by pointer, with a flag for negation.
 */
#include <CSRML/Annotation.h>

namespace CSRML {

Annotation::Annotation(const AnnotationEntity* entity, bool negation)
    : mEntity(entity), mNegation(negation)
{ }

} // namespace CSRML
