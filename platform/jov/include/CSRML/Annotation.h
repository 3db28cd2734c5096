#pragma once

namespace CSRML {

class AnnotationEntity;

// One annotation of a structure, atom or bond: a feature, possibly negated.
// The entity is never null; it lives as long as the document.
class Annotation
{
public:
    Annotation(const AnnotationEntity* entity, bool negation);

    const AnnotationEntity* getAnnotationEntity() const { return mEntity; }
    bool getNegation() const { return mNegation; }

private:
    const AnnotationEntity* mEntity;
    bool mNegation;
};

} // namespace CSRML
