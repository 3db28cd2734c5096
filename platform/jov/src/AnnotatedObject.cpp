/*
 * Gives an object a list of annotations that is allocated only on the first addAnnotation, so an
 * object without annotations holds just a null pointer. Copying copies the list itself, so the two
 * objects never share one.
 */
#include <CSRML/AnnotatedObject.h>
#include <CSRML/AnnotationEntity.h>

namespace CSRML {

AnnotatedObject::AnnotatedObject(const AnnotatedObject& other)
    : mAnnotations(other.mAnnotations ? new std::vector<Annotation>(*other.mAnnotations) : nullptr)
{ }

AnnotatedObject& AnnotatedObject::operator=(const AnnotatedObject& other)
{
    if (this != &other)
        mAnnotations.reset(
            other.mAnnotations ? new std::vector<Annotation>(*other.mAnnotations) : nullptr);
    return *this;
}

const std::vector<Annotation>& AnnotatedObject::getAnnotations() const
{
    // A shared empty list is returned while none has been allocated, so callers need no null
    // check.
    static const std::vector<Annotation> none;
    return mAnnotations ? *mAnnotations : none;
}

void AnnotatedObject::addAnnotation(const Annotation& annotation)
{
    if (!mAnnotations)
        mAnnotations.reset(new std::vector<Annotation>());
    mAnnotations->push_back(annotation);
}

bool AnnotatedObject::hasAnnotation(const std::string& featureKey, bool negation) const
{
    for (const Annotation& a : getAnnotations())
        if (a.getNegation() == negation && a.getAnnotationEntity()->getFeatureKey() == featureKey)
            return true;
    return false;
}

} // namespace CSRML
