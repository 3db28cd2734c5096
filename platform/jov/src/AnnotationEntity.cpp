/*
 * Builds an annotation entity from an id and a feature key, moving both strings in.
 */
#include <CSRML/AnnotationEntity.h>

#include <utility>

namespace CSRML {

AnnotationEntity::AnnotationEntity(std::string id, std::string featureKey)
    : mId(std::move(id)), mFeatureKey(std::move(featureKey))
{ }

} // namespace CSRML
