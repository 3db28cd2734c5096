#pragma once

#include <NexaBase/Any.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace NexaBase {

// Tolerance of equals() for doubles: 2^-52.
inline constexpr double DFLT_EPS = std::numeric_limits<double>::epsilon();

namespace detail {

// Which operation of another value gives its content as a T. Only the six
// scalar types have one; any other T converts from nothing.
template<class T>
struct AnyConversion
{
    static constexpr bool available = false;
};
template<>
struct AnyConversion<std::string>
{
    static constexpr bool available = true;
    static std::string from(const Any& o) { return o.toString(Any::SEPARATOR); }
};
template<>
struct AnyConversion<bool>
{
    static constexpr bool available = true;
    static bool from(const Any& o) { return o.toBool(); }
};
template<>
struct AnyConversion<double>
{
    static constexpr bool available = true;
    static double from(const Any& o) { return o.toDouble(); }
};
template<>
struct AnyConversion<int>
{
    static constexpr bool available = true;
    static int from(const Any& o) { return o.toInt(); }
};
template<>
struct AnyConversion<long>
{
    static constexpr bool available = true;
    static long from(const Any& o) { return o.toLong(); }
};
template<>
struct AnyConversion<unsigned long long>
{
    static constexpr bool available = true;
    static unsigned long long from(const Any& o) { return o.toBit64(); }
};

template<class T, class = void>
struct HasEquality : std::false_type
{ };
template<class T>
struct HasEquality<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type
{ };

} // namespace detail

// A value holding one heap-allocated T that it owns alone.
template<class T>
class AnyDataHolder : public Any
{
public:
    AnyDataHolder() : mValue(new T()) { }
    explicit AnyDataHolder(T const& value) : mValue(new T(value)) { }
    AnyDataHolder(const AnyDataHolder& other) : Any(other), mValue(new T(*other.mValue)) { }
    AnyDataHolder& operator=(const AnyDataHolder& other)
    {
        if (this != &other)
            *mValue = *other.mValue;
        return *this;
    }
    ~AnyDataHolder() override { delete mValue; }

    T& value() { return *mValue; }
    T const& value() const { return *mValue; }
    void setValue(T const& value) { *mValue = value; }

    void copy(const Any& other) override
    {
        if (&other == this)
            return;
        T converted = convert(other);
        *mValue = std::move(converted);
    }

    bool isCompatible(const Any& other) const override
    {
        try {
            (void)convert(other);
            return true;
        } catch (...) {
            return false;
        }
    }

    bool isCompatibleType(const Any& other) const override
    {
        std::string const type = other.getTypeString();
        if (type == getTypeString())
            return true;
        if constexpr (std::is_same_v<T, double>)
            return type == "IntAny" || type == "UnsignedIntAny";
        return false;
    }

    bool equals(const Any& other) const override
    {
        const auto* holder = dynamic_cast<const AnyDataHolder<T>*>(&other);
        if (holder == nullptr)
            return false;
        if constexpr (std::is_same_v<T, double>) {
            // A NaN on either side makes the comparison false.
            return std::fabs(*mValue - *holder->mValue) <= DFLT_EPS;
        } else if constexpr (detail::HasEquality<T>::value) {
            return static_cast<bool>(*mValue == *holder->mValue);
        } else {
            return holder == this;
        }
    }

protected:
    // The other value's content as a T. Any failure of the conversion is
    // reported as a failed copy naming the other value's dynamic type.
    T convert(const Any& other) const
    {
        try {
            if constexpr (detail::AnyConversion<T>::available) {
                return detail::AnyConversion<T>::from(other);
            } else {
                // A kind without scalar conversions takes only its own kind.
                const auto* holder = dynamic_cast<const AnyDataHolder<T>*>(&other);
                if (holder == nullptr)
                    throw WrongTypeException(typeid(other), "");
                return *holder->mValue;
            }
        } catch (...) {
            throw WrongTypeException(getTypeString(), typeid(other), "Unable to copy");
        }
    }

    T* mValue;
};

} // namespace NexaBase
