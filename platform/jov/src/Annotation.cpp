#include <CSRML/Annotation.h>

namespace CSRML {

Annotation::Annotation(const AnnotationEntity* entity, bool negation)
    : m_entity(entity), m_negation(negation)
{
}

} // namespace CSRML
