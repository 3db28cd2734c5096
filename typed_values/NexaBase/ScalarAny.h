/*
 * Holds one value of a scalar kind and gives it Any's conversions and text forms, each picked from
 * T at compile time. Every kind grants a fixed set of conversions, and the others end in refused,
 * which throws WrongTypeException naming the kind's const pointer type; refused setters name the
 * non-const pointer type. A text value converts by building a temporary ScalarAny of the target
 * kind and running that kind's fromString, so the parse rules and error messages are the target's.
 * getTypeString gives the names that AnyDataHolder compares in isCompatibleType and puts into copy
 * failures.
 */
#pragma once

#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/OutOfBoundException.h>

#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace NexaBase {

namespace detail {

// True when `out << value` compiles for T; this picks the stream branch of toString.
template<class T, class = void>
struct IsWritable : std::false_type
{ };
template<class T>
struct IsWritable<T,
    std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type
{ };

// True when `in >> value` compiles for T; this picks the stream branch of fromString.
template<class T, class = void>
struct IsReadable : std::false_type
{ };
template<class T>
struct IsReadable<T, std::void_t<decltype(std::declval<std::istream&>() >> std::declval<T&>())>>
    : std::true_type
{ };

// For a T outside the six kinds, the type string is its demangled name followed by "Any".
template<class T>
struct ScalarTypeString
{
    static std::string get() { return WrongTypeException::demangle(typeid(T)) + "Any"; }
};
// The six kinds have fixed names, so AnyDataHolder::isCompatibleType can match them; for example,
// a double accepts "IntAny".
template<>
struct ScalarTypeString<std::string>
{
    static std::string get() { return "StringAny"; }
};
template<>
struct ScalarTypeString<bool>
{
    static std::string get() { return "BoolAny"; }
};
template<>
struct ScalarTypeString<double>
{
    static std::string get() { return "DoubleAny"; }
};
template<>
struct ScalarTypeString<int>
{
    static std::string get() { return "IntAny"; }
};
template<>
struct ScalarTypeString<long>
{
    static std::string get() { return "LongAny"; }
};
template<>
struct ScalarTypeString<unsigned long long>
{
    static std::string get() { return "Bit64Any"; }
};

// A value of kind U read from text by that kind's fromString.
template<class U>
U scalarFromText(const std::string& text);

} // namespace detail

// One value of a scalar kind: text, bool, double, int, long or a 64-bit bit
// set. Any other T is held but converts to and from nothing (its text form
// uses T's stream operators when it has them).
template<class T>
class ScalarAny : public AnyDataHolder<T>
{
    using Base = AnyDataHolder<T>;

public:
    ScalarAny() : Base() { }
    explicit ScalarAny(T const& value) : Base(value) { }
    ScalarAny(const ScalarAny& other) : Base(other) { }
    ScalarAny& operator=(const ScalarAny& other)
    {
        Base::operator=(other);
        return *this;
    }
    ~ScalarAny() override { }

    bool isCompatible(const Any& other) const override { return Base::isCompatible(other); }
    bool isCompatibleType(const Any& other) const override { return Base::isCompatibleType(other); }
    // create gives a default-initialized value (0, false or empty text), while clone copies the
    // held value; both are new objects for the caller to delete.
    Any* create() const override { return new ScalarAny<T>(); }
    Any* clone() const override { return new ScalarAny<T>(*this->mValue); }
    std::string getTypeString() const override { return detail::ScalarTypeString<T>::get(); }
    // Scalars hold nothing a replacer could change, so replace does nothing.
    void replace(const ReplacerMapBase&) override { }

    std::string toString(const std::string& separator) const override
    {
        [[maybe_unused]] T const& v = *this->mValue;
        if constexpr (std::is_same_v<T, std::string>) {
            (void)separator;
            return v;
        } else if constexpr (std::is_same_v<T, bool>) {
            (void)separator;
            // These are the "1" and "0" forms that bool's fromString reads back.
            return v ? "1" : "0";
        } else if constexpr (std::is_same_v<T, unsigned long long>) {
            (void)separator;
            // Each pass puts the lowest four bits in front, so 255 becomes "0x00000000000000FF":
            // always sixteen uppercase digits after the prefix.
            static const char digits[] = "0123456789ABCDEF";
            std::string text;
            unsigned long long bits = v;
            for (int i = 0; i < 16; ++i) {
                text.insert(text.begin(), digits[bits & 0xFu]);
                bits >>= 4;
            }
            return "0x" + text;
        } else if constexpr (detail::IsWritable<T>::value) {
            // The stream uses its default precision of six significant digits, so 2.5 gives "2.5"
            // and 1.23456789 gives "1.23457".
            std::ostringstream out;
            out << v;
            if (!out)
                throw WrongTypeException(typeid(T), "Could not convert to string from ");
            // The stream text is escaped against the separator so that it can sit inside a list.
            return escape(out.str(), separator);
        } else {
            (void)separator;
            // A T without `<<` has no text form.
            throw WrongTypeException(typeid(const ScalarAny<T>*), "");
        }
    }

    void fromString(const std::string& text, const std::string&) override
    {
        // Every branch ignores the separator. Text is stored verbatim, with no trimming or
        // unescaping.
        if constexpr (std::is_same_v<T, std::string>) {
            *this->mValue = text;
        } else if constexpr (std::is_same_v<T, bool>) {
            // Surrounding blanks are trimmed, so " true " gives true. A word like "12" throws
            // "Could not convert '12' to bool, Wrong type: 'bool'".
            std::string word = text;
            trim(word);
            if (word == "+" || word == "true" || word == "1")
                *this->mValue = true;
            else if (word == "-" || word == "false" || word == "0")
                *this->mValue = false;
            else
                throw WrongTypeException(typeid(bool), "Could not convert '" + text + "' to bool");
        } else if constexpr (std::is_same_v<T, unsigned long long>) {
            std::size_t start = 0;
            // The prefix is skipped only when something follows it, so "0x" alone fails on 'x',
            // and "0X" fails on 'X'. Empty text gives 0.
            if (text.size() > 2 && text[0] == '0' && text[1] == 'x')
                start = 2;
            unsigned long long bits = 0;
            for (std::size_t i = start; i < text.size(); ++i) {
                const char c = text[i];
                unsigned digit;
                if (c >= '0' && c <= '9')
                    digit = unsigned(c - '0');
                else if (c >= 'A' && c <= 'F')
                    digit = unsigned(c - 'A' + 10);
                else if (c >= 'a' && c <= 'f')
                    digit = unsigned(c - 'a' + 10);
                else
                    throw WrongTypeException(typeid(unsigned long long),
                        "Cannot convert string \"" + text +
                            "\" to Bit64 type: " + std::string(1, c) + " is not a hex char");
                // Each digit shifts in four bits, so "1F" gives 1, then 0x1F = 31. With more than
                // sixteen digits, only the last sixteen remain.
                bits = (bits << 4) | digit;
            }
            *this->mValue = bits;
        } else if constexpr (detail::IsReadable<T>::value) {
            // Read into a temporary so that a failed read leaves the value as it was.
            std::istringstream in(std::string(text.c_str()));
            T read{};
            in >> read;
            // fail() is set when no value can be read at the start, as with "abc" read as an int.
            if (in.fail())
                throw WrongTypeException(typeid(T),
                    "Could not fill a " + getTypeString() + " from string '" + text + "'");
            *this->mValue = read;
        } else {
            (void)text;
            // A T without `>>` cannot be filled from text.
            throw WrongTypeException(typeid(ScalarAny<T>*), "");
        }
    }

    // A scalar acts as a one-element list: index 0 returns the value itself, and any other index
    // throws OutOfBoundException with size 1.
    Any& operator[](unsigned index) override
    {
        if (index != 0)
            throw OutOfBoundException(1, long(index), "Value is too large.");
        return *this;
    }
    const Any& operator[](unsigned index) const override
    {
        if (index != 0)
            throw OutOfBoundException(1, long(index), "Value is too large.");
        return *this;
    }

    unsigned size() const override { return 1; }
    bool equals(const Any& other) const override { return Base::equals(other); }

    // Only bool, double, int and long accept an int. bool stores whether it is nonzero, so
    // setInt(-7) makes it true and prints "1". Text and Bit64 refuse.
    void setInt(int i) override
    {
        if constexpr (std::is_same_v<T, bool>)
            *this->mValue = (i != 0);
        else if constexpr (std::is_same_v<T, double>)
            *this->mValue = double(i);
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, long>)
            *this->mValue = i;
        else
            throw WrongTypeException(typeid(ScalarAny<T>*), "");
    }

    // Only a double accepts a float; it is widened exactly, so 0.5f becomes 0.5.
    void setFloat(float f) override
    {
        if constexpr (std::is_same_v<T, double>)
            *this->mValue = double(f);
        else
            throw WrongTypeException(typeid(ScalarAny<T>*), "");
    }

    // Text is parsed by bool's fromString rules, and an int tests nonzero. double, long and Bit64
    // refuse.
    bool toBool() const override
    {
        [[maybe_unused]] T const& v = *this->mValue;
        if constexpr (std::is_same_v<T, std::string>)
            return detail::scalarFromText<bool>(v);
        else if constexpr (std::is_same_v<T, bool>)
            return v;
        else if constexpr (std::is_same_v<T, int>)
            return v != 0;
        else
            return refused<bool>();
    }

    // A long refuses even when its value would fit in an int. double and Bit64 refuse too.
    int toInt() const override
    {
        [[maybe_unused]] T const& v = *this->mValue;
        if constexpr (std::is_same_v<T, std::string>)
            return detail::scalarFromText<int>(v);
        else if constexpr (std::is_same_v<T, bool>)
            return v ? 1 : 0;
        else if constexpr (std::is_same_v<T, int>)
            return v;
        else
            return refused<int>();
    }

    // int and long both widen to long without loss. Text is parsed as a long.
    long toLong() const override
    {
        [[maybe_unused]] T const& v = *this->mValue;
        if constexpr (std::is_same_v<T, std::string>)
            return detail::scalarFromText<long>(v);
        else if constexpr (std::is_same_v<T, bool>)
            return v ? 1 : 0;
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, long>)
            return v;
        else
            return refused<long>();
    }

    // Text is not parsed here. An int cast to a 32-bit unsigned int wraps, so -1 gives 4294967295.
    unsigned int toUInt() const override
    {
        [[maybe_unused]] T const& v = *this->mValue;
        if constexpr (std::is_same_v<T, bool>)
            return v ? 1u : 0u;
        else if constexpr (std::is_same_v<T, int>)
            return static_cast<unsigned int>(v);
        else
            return refused<unsigned int>();
    }

    // A negative int or long wraps modulo 2^64 on a 64-bit unsigned long, so -1 gives
    // 18446744073709551615.
    unsigned long toULong() const override
    {
        [[maybe_unused]] T const& v = *this->mValue;
        if constexpr (std::is_same_v<T, bool>)
            return v ? 1ul : 0ul;
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, long>)
            return static_cast<unsigned long>(v);
        else
            return refused<unsigned long>();
    }

    // Text is read by the stream as a double. Bit64 refuses, although every other kind converts.
    double toDouble() const override
    {
        [[maybe_unused]] T const& v = *this->mValue;
        if constexpr (std::is_same_v<T, std::string>)
            return detail::scalarFromText<double>(v);
        else if constexpr (std::is_same_v<T, bool>)
            return v ? 1.0 : 0.0;
        else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, int> ||
            std::is_same_v<T, long>)
            return double(v);
        else
            return refused<double>();
    }

    // Text is parsed as hexadecimal by Bit64's fromString, so "12" gives 18, not 12.
    unsigned long long toBit64() const override
    {
        [[maybe_unused]] T const& v = *this->mValue;
        if constexpr (std::is_same_v<T, std::string>)
            return detail::scalarFromText<unsigned long long>(v);
        else if constexpr (std::is_same_v<T, unsigned long long>)
            return v;
        else
            return refused<unsigned long long>();
    }

private:
    // [[noreturn]] lets refused<R>() stand as the return of any branch; R only matches the
    // caller's return type.
    template<class R>
    [[noreturn]] R refused() const
    {
        throw WrongTypeException(typeid(const ScalarAny<T>*), "");
    }
};

namespace detail {

// This is defined after the class because it needs a complete ScalarAny<U>. A failure in
// fromString passes on unchanged, so text "abc" asked for an int throws "Could not fill a IntAny
// from string 'abc', Wrong type: 'int'".
template<class U>
U scalarFromText(const std::string& text)
{
    ScalarAny<U> value;
    value.fromString(text, Any::SEPARATOR);
    return value.value();
}

} // namespace detail

} // namespace NexaBase
