#pragma once

#include <string>

namespace CSRML {

// A named feature that annotations point to, such as "aromaticAtom" or
// "substructureMatch". Entities belong to their document.
class AnnotationEntity {
public:
    AnnotationEntity(std::string id, std::string featureKey);

    const std::string& getId() const { return m_id; }
    const std::string& getFeatureKey() const { return m_featureKey; }

private:
    std::string m_id;
    std::string m_featureKey;
};

} // namespace CSRML
