#pragma once

#include <CSRML/Annotation.h>

#include <string>
#include <vector>

namespace CSRML {

// Base of everything that can carry annotations; keeps them in document order.
class AnnotatedObject
{
public:
    const std::vector<Annotation>& getAnnotations() const { return mAnnotations; }

    // True when some annotation has this feature key and this negation.
    bool hasAnnotation(const std::string& featureKey, bool negation) const;

    void addAnnotation(const Annotation& annotation) { mAnnotations.push_back(annotation); }

protected:
    AnnotatedObject() = default;
    ~AnnotatedObject() = default;

private:
    std::vector<Annotation> mAnnotations;
};

} // namespace CSRML
