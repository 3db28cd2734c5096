/*
 * Holds a list of typed values that owns its elements and may keep a prototype from which new or
 * converted elements are made. A list of bits can be held packed in mBits with mHoldsBits set and
 * no element objects; push_back, append and mutable indexing first call expand, which turns the
 * bits into ScalarAny<bool> elements. Const indexing and toString read packed bits through shared
 * truth elements. The text form joins escaped element texts with a separator, Any::SEPARATOR by
 * default, and fromString splits and unescapes it back.
 */
#include <NexaBase/VectorAny.h>

#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/StringUtils.h>
#include <NexaBase/WrongTypeException.h>

#include <typeinfo>
#include <utility>

namespace NexaBase {

namespace {

const std::string& listSeparator(const std::string& separator)
{
    return separator.empty() ? Any::SEPARATOR : separator;
}

// The elements a list of bits shows for reading: one value of each truth,
// never changed, shared by every such list and thread.
const Any& truthElement(bool value)
{
    // A function-local static, built once even when several threads reach it first, and only ever
    // read afterwards.
    static const ScalarAny<bool> truths[2] = {ScalarAny<bool>(false), ScalarAny<bool>(true)};
    return truths[value ? 1 : 0];
}

} // namespace

VectorAny::VectorAny() = default;

VectorAny::VectorAny(const Any& prototype) : mPrototype(prototype.create()) { }

// The bool prototype lets takesBitsOf and makeElement treat this list as one of truth values while
// the bits stay packed.
VectorAny::VectorAny(std::vector<bool> bits)
    : mPrototype(new ScalarAny<bool>()), mBits(std::move(bits)), mHoldsBits(true)
{ }

// A deep copy: each element is cloned and the prototype is made again, so the two lists share no
// objects.
VectorAny::VectorAny(const VectorAny& other)
    : Any(other), mBits(other.mBits), mHoldsBits(other.mHoldsBits)
{
    if (other.mPrototype)
        mPrototype.reset(other.mPrototype->create());
    mElements.reserve(other.mElements.size());
    for (const auto& element : other.mElements)
        mElements.emplace_back(element->clone());
}

VectorAny& VectorAny::operator=(const VectorAny& other)
{
    if (this != &other) {
        // Copy-and-swap: if copying throws, this list is left unchanged.
        VectorAny copy(other);
        mPrototype.swap(copy.mPrototype);
        mElements.swap(copy.mElements);
        mBits.swap(copy.mBits);
        std::swap(mHoldsBits, copy.mHoldsBits);
    }
    return *this;
}

VectorAny::~VectorAny() = default;

void VectorAny::push_back(Any* element)
{
    if (element != nullptr) {
        // The element is owned before expand, so it is freed if expand throws; a null pointer is
        // ignored.
        std::unique_ptr<Any> owned(element);
        expand();
        mElements.push_back(std::move(owned));
    }
}

void VectorAny::append(const Any& element)
{
    std::unique_ptr<Any> copy(element.clone());
    expand();
    mElements.push_back(std::move(copy));
}

// The prototype is kept, so the list keeps its element kind.
void VectorAny::clear()
{
    mElements.clear();
    mBits.clear();
    mHoldsBits = false;
}

void VectorAny::expand()
{
    if (!mHoldsBits)
        return;
    // While mHoldsBits is set, mElements is empty in all the shown code, so the swap loses
    // nothing; building the elements apart first leaves the list unchanged if an allocation
    // throws.
    Elements elements;
    elements.reserve(mBits.size());
    for (const bool bit : mBits)
        elements.push_back(std::make_unique<ScalarAny<bool>>(bit));
    mElements.swap(elements);
    mBits.clear();
    mBits.shrink_to_fit();
    mHoldsBits = false;
}

bool VectorAny::takesBitsOf(const VectorAny& other) const
{
    // Packed bits are taken over only when this list has no prototype or a bool one.
    return other.mHoldsBits &&
        (!mPrototype || dynamic_cast<const ScalarAny<bool>*>(mPrototype.get()) != nullptr);
}

std::unique_ptr<Any> VectorAny::makeElement() const
{
    if (mPrototype)
        return std::unique_ptr<Any>(mPrototype->create());
    // Without a prototype, elements read from text are strings.
    return std::make_unique<ScalarAny<std::string>>();
}

// The other list's elements, each converted to this list's element kind
// (or cloned when this list has none). Throws when other is no list or an
// element does not convert.
VectorAny::Elements VectorAny::converted(const Any& other) const
{
    try {
        if (!other.isVectorial())
            throw WrongTypeException(typeid(other), "");
        Elements result;
        // Reading through const operator[] means a packed list yields truth elements, which are
        // converted or cloned like any other.
        const unsigned n = other.size();
        result.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            const Any& element = other[i];
            if (mPrototype) {
                std::unique_ptr<Any> target(mPrototype->create());
                target->copy(element);
                result.push_back(std::move(target));
            } else {
                result.emplace_back(element.clone());
            }
        }
        return result;
    } catch (...) {
        throw WrongTypeException(getTypeString(), typeid(other), "Unable to copy");
    }
}

void VectorAny::copy(const Any& other)
{
    if (&other == this)
        return;
    const auto* list = dynamic_cast<const VectorAny*>(&other);
    // A packed list is copied as bits, with no element objects made.
    if (list && takesBitsOf(*list)) {
        mBits = list->mBits;
        mHoldsBits = true;
        mElements.clear();
        return;
    }
    // The conversion finishes before anything changes, so a throw leaves this list as it was.
    Elements result = converted(other);
    mElements.swap(result);
    mBits.clear();
    mHoldsBits = false;
}

bool VectorAny::isCompatible(const Any& other) const
{
    const auto* list = dynamic_cast<const VectorAny*>(&other);
    if (list && takesBitsOf(*list))
        return true;
    try {
        (void)converted(other);
        return true;
    } catch (...) {
        return false;
    }
}

bool VectorAny::isCompatibleType(const Any& other) const
{
    return other.getTypeString() == getTypeString();
}

Any* VectorAny::create() const
{
    // create gives an empty list of the same element kind; clone copies the elements too.
    return mPrototype ? new VectorAny(*mPrototype) : new VectorAny();
}

Any* VectorAny::clone() const
{
    return new VectorAny(*this);
}

void VectorAny::replace(const ReplacerMapBase& replacer)
{
    // Truth values hold nothing to replace.
    for (auto& element : mElements)
        element->replace(replacer);
}

std::string VectorAny::toString(const std::string& separator) const
{
    const std::string& sep = listSeparator(separator);
    std::string text;
    if (mHoldsBits) {
        // Both truth texts are escaped once and reused for every bit.
        const std::string pieces[2] = {escape(truthElement(false).toString(sep), sep),
            escape(truthElement(true).toString(sep), sep)};
        text.reserve(mBits.size() * (pieces[0].size() + sep.size()));
        for (std::size_t i = 0; i < mBits.size(); ++i) {
            if (i > 0)
                text += sep;
            text += pieces[mBits[i] ? 1 : 0];
        }
        return text;
    }
    for (std::size_t i = 0; i < mElements.size(); ++i) {
        if (i > 0)
            text += sep;
        text += escape(mElements[i]->toString(sep), sep);
    }
    // One empty element would otherwise write as "", which fromString reads back as no elements; a
    // lone backslash splits into one piece that unescapes to empty.
    if (mElements.size() == 1 && text.empty())
        text = "\\";
    return text;
}

void VectorAny::fromString(const std::string& text, const std::string& separator)
{
    const std::string& sep = listSeparator(separator);
    Elements result;
    // Empty text gives an empty list.
    if (!text.empty()) {
        for (const std::string& piece : splitEscaped(text, sep)) {
            std::unique_ptr<Any> element = makeElement();
            element->fromString(unescape(piece), sep);
            result.push_back(std::move(element));
        }
    }
    // The list changes only after every piece has parsed, so a throw leaves it as it was.
    mElements.swap(result);
    mBits.clear();
    mHoldsBits = false;
}

Any& VectorAny::operator[](unsigned index)
{
    // The element may be changed through the reference: it must be the
    // list's own.
    expand();
    // The list is expanded even when the index then proves out of range.
    if (index >= mElements.size())
        throw OutOfBoundException(long(mElements.size()), long(index), "Index out of range.");
    return *mElements[index];
}

const Any& VectorAny::operator[](unsigned index) const
{
    if (index >= size())
        throw OutOfBoundException(long(size()), long(index), "Index out of range.");
    // A packed bit answers with a shared truth element that lives for the whole program, not with
    // storage of this list.
    return mHoldsBits ? truthElement(mBits[index]) : *mElements[index];
}

bool VectorAny::equals(const Any& other) const
{
    const auto* list = dynamic_cast<const VectorAny*>(&other);
    if (list == nullptr || list->size() != size())
        return false;
    // Two packed lists compare their bits directly; otherwise elements are compared one by one
    // through const operator[].
    if (mHoldsBits && list->mHoldsBits)
        return mBits == list->mBits;
    const unsigned n = size();
    for (unsigned i = 0; i < n; ++i) {
        if (!(*this)[i].equals((*list)[i]))
            return false;
    }
    return true;
}

} // namespace NexaBase
