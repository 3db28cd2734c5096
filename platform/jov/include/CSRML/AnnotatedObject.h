#pragma once

#include <CSRML/Annotation.h>

#include <memory>
#include <string>
#include <vector>

namespace CSRML {

// Base of everything that can carry annotations; keeps them in document order.
class AnnotatedObject
{
public:
    const std::vector<Annotation>& getAnnotations() const;

    // True when some annotation has this feature key and this negation.
    bool hasAnnotation(const std::string& featureKey, bool negation) const;

    void addAnnotation(const Annotation& annotation);

protected:
    AnnotatedObject() = default;
    AnnotatedObject(const AnnotatedObject& other);
    AnnotatedObject& operator=(const AnnotatedObject& other);
    AnnotatedObject(AnnotatedObject&&) noexcept = default;
    AnnotatedObject& operator=(AnnotatedObject&&) noexcept = default;
    ~AnnotatedObject() = default;

private:
    // Null while there is none, as on most atoms and bonds: an empty list
    // would take three words on each of them.
    std::unique_ptr<std::vector<Annotation>> mAnnotations;
};

} // namespace CSRML
