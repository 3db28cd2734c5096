#include <CSRML/AnnotationEntity.h>

#include <utility>

namespace CSRML {

AnnotationEntity::AnnotationEntity(std::string id, std::string featureKey)
    : m_id(std::move(id)), m_featureKey(std::move(featureKey))
{
}

} // namespace CSRML
