#pragma once

namespace CSRML {

class AnnotationEntity;

// One annotation of a structure, atom or bond: a feature, possibly negated.
// The entity is never null; it lives as long as the document.
class Annotation {
public:
    Annotation(const AnnotationEntity* entity, bool negation);

    const AnnotationEntity* getAnnotationEntity() const { return m_entity; }
    bool getNegation() const { return m_negation; }

private:
    const AnnotationEntity* m_entity;
    bool m_negation;
};

} // namespace CSRML
