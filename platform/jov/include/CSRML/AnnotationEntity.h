#pragma once

#include <string>

namespace CSRML {

// A named feature that annotations point to, such as "aromaticAtom" or
// "substructureMatch". Entities belong to their document.
class AnnotationEntity
{
public:
    AnnotationEntity(std::string id, std::string featureKey);

    const std::string& getId() const { return mId; }
    const std::string& getFeatureKey() const { return mFeatureKey; }

private:
    std::string mId;
    std::string mFeatureKey;
};

} // namespace CSRML
