#ifndef NEXABASE_VECTORANY_H
#define NEXABASE_VECTORANY_H

#include <NexaBase/Any.h>

#include <memory>
#include <string>
#include <vector>

namespace NexaBase {

// A list of values, each a heap value that the list owns. The element kind
// used when the list is read from text (or a list is copied into it) is
// given by a prototype; without one, elements read from text are texts.
//
// Text form: the elements' texts, each escaped for the separator, joined by
// the separator (an empty separator means Any::SEPARATOR). A list of one
// empty element is written as a lone backslash so that it reads back as
// one element, not as the empty list.
class VectorAny : public Any {
public:
    VectorAny();
    // The list takes a copy of the prototype (its kind only is used). For a
    // list of lists pass the prototype list as an Any const&: a VectorAny
    // argument picks the copy constructor instead.
    explicit VectorAny(Any const& prototype);
    VectorAny(VectorAny const& other);
    VectorAny& operator=(VectorAny const& other);
    ~VectorAny() override;

    // Appends an element and takes ownership of it; null is ignored.
    void push_back(Any* element);
    // Appends a copy of the element.
    void append(Any const& element);
    void clear();
    // The element kind, or null when the list has none.
    Any const* prototype() const { return mPrototype.get(); }

    void copy(Any const& other) override;
    bool isCompatible(Any const& other) const override;
    bool isCompatibleType(Any const& other) const override;
    bool isVectorial() const override { return true; }
    Any* create() const override;
    Any* clone() const override;
    std::string getTypeString() const override { return "VectorAny"; }
    void replace(ReplacerMapBase const& replacer) override;
    std::string toString(std::string const& separator) const override;
    void fromString(std::string const& text, std::string const& separator) override;
    Any& operator[](unsigned index) override;
    Any const& operator[](unsigned index) const override;
    unsigned size() const override { return unsigned(mElements.size()); }
    bool equals(Any const& other) const override;

private:
    using Elements = std::vector<std::unique_ptr<Any>>;

    std::unique_ptr<Any> makeElement() const;
    Elements converted(Any const& other) const;

    std::unique_ptr<Any> mPrototype;
    Elements mElements;
};

} // namespace NexaBase

#endif
