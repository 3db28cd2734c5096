#pragma once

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
//
// A list of truth values may be held as one bit per element (the
// fingerprint of a file of millions of subgraphs): it reads as a list of
// NexaBase::ScalarAny<bool> elements all the same, its const elements being
// shared values of the two truths, and it turns into separate elements the
// first time it is changed or an element is reached for writing.
class VectorAny : public Any
{
public:
    VectorAny();
    // The list takes a copy of the prototype (its kind only is used). For a
    // list of lists pass the prototype list as an Any const&: a VectorAny
    // argument picks the copy constructor instead.
    explicit VectorAny(const Any& prototype);
    // A list of ScalarAny<bool> elements, one per value, held as bits.
    explicit VectorAny(std::vector<bool> bits);
    VectorAny(const VectorAny& other);
    VectorAny& operator=(const VectorAny& other);
    ~VectorAny() override;

    // Appends an element and takes ownership of it; null is ignored.
    void push_back(Any* element);
    // Appends a copy of the element.
    void append(const Any& element);
    void clear();
    // The element kind, or null when the list has none.
    const Any* prototype() const { return mPrototype.get(); }
    // The truth values when the list holds them as bits, else null: the
    // quick way to read a long list of them.
    const std::vector<bool>* bits() const { return mHoldsBits ? &mBits : nullptr; }

    void copy(const Any& other) override;
    bool isCompatible(const Any& other) const override;
    bool isCompatibleType(const Any& other) const override;
    bool isVectorial() const override { return true; }
    Any* create() const override;
    Any* clone() const override;
    std::string getTypeString() const override { return "VectorAny"; }
    void replace(const ReplacerMapBase& replacer) override;
    std::string toString(const std::string& separator) const override;
    void fromString(const std::string& text, const std::string& separator) override;
    Any& operator[](unsigned index) override;
    const Any& operator[](unsigned index) const override;
    unsigned size() const override
    {
        return unsigned(mHoldsBits ? mBits.size() : mElements.size());
    }
    bool equals(const Any& other) const override;

private:
    using Elements = std::vector<std::unique_ptr<Any>>;

    std::unique_ptr<Any> makeElement() const;
    Elements converted(const Any& other) const;
    // Whether this list, of the other's bits, equals what copy() would make.
    bool takesBitsOf(const VectorAny& other) const;
    // Turns bits into separate elements, before a change.
    void expand();

    std::unique_ptr<Any> mPrototype;
    Elements mElements;
    // Held instead of mElements when mHoldsBits.
    std::vector<bool> mBits;
    bool mHoldsBits = false;
};

} // namespace NexaBase
