#include <NexaBase/VectorAny.h>

#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/StringUtils.h>
#include <NexaBase/WrongTypeException.h>

#include <typeinfo>

namespace NexaBase {

namespace {

const std::string& listSeparator(const std::string& separator)
{
    return separator.empty() ? Any::SEPARATOR : separator;
}

} // namespace

VectorAny::VectorAny() = default;

VectorAny::VectorAny(const Any& prototype) : mPrototype(prototype.create()) { }

VectorAny::VectorAny(const VectorAny& other) : Any(other)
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
        VectorAny copy(other);
        mPrototype.swap(copy.mPrototype);
        mElements.swap(copy.mElements);
    }
    return *this;
}

VectorAny::~VectorAny() = default;

void VectorAny::push_back(Any* element)
{
    if (element != nullptr)
        mElements.emplace_back(element);
}

void VectorAny::append(const Any& element)
{
    mElements.emplace_back(element.clone());
}

void VectorAny::clear()
{
    mElements.clear();
}

std::unique_ptr<Any> VectorAny::makeElement() const
{
    if (mPrototype)
        return std::unique_ptr<Any>(mPrototype->create());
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
    Elements result = converted(other);
    mElements.swap(result);
}

bool VectorAny::isCompatible(const Any& other) const
{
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
    return mPrototype ? new VectorAny(*mPrototype) : new VectorAny();
}

Any* VectorAny::clone() const
{
    return new VectorAny(*this);
}

void VectorAny::replace(const ReplacerMapBase& replacer)
{
    for (auto& element : mElements)
        element->replace(replacer);
}

std::string VectorAny::toString(const std::string& separator) const
{
    const std::string& sep = listSeparator(separator);
    std::string text;
    for (std::size_t i = 0; i < mElements.size(); ++i) {
        if (i > 0)
            text += sep;
        text += escape(mElements[i]->toString(sep), sep);
    }
    if (mElements.size() == 1 && text.empty())
        text = "\\";
    return text;
}

void VectorAny::fromString(const std::string& text, const std::string& separator)
{
    const std::string& sep = listSeparator(separator);
    Elements result;
    if (!text.empty()) {
        for (const std::string& piece : splitEscaped(text, sep)) {
            std::unique_ptr<Any> element = makeElement();
            element->fromString(unescape(piece), sep);
            result.push_back(std::move(element));
        }
    }
    mElements.swap(result);
}

Any& VectorAny::operator[](unsigned index)
{
    if (index >= mElements.size())
        throw OutOfBoundException(long(mElements.size()), long(index), "Index out of range.");
    return *mElements[index];
}

const Any& VectorAny::operator[](unsigned index) const
{
    if (index >= mElements.size())
        throw OutOfBoundException(long(mElements.size()), long(index), "Index out of range.");
    return *mElements[index];
}

bool VectorAny::equals(const Any& other) const
{
    const auto* list = dynamic_cast<const VectorAny*>(&other);
    if (list == nullptr || list->mElements.size() != mElements.size())
        return false;
    for (std::size_t i = 0; i < mElements.size(); ++i) {
        if (!mElements[i]->equals(*list->mElements[i]))
            return false;
    }
    return true;
}

} // namespace NexaBase
