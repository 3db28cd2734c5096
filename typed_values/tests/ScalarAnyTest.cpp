/*
 * Exercises ScalarAny over string, bool, double, int, long, unsigned long long (Bit64) and a
 * struct with no conversions. A table of text reads runs through makeKind and the base Any
 * interface, and compares either the written-back text or the whole exception message. A refused
 * read must leave the earlier value, which the test checks with a clone and equals. Later tests
 * cover text formats, round trips, equality with its tolerance, compatibility, converting copy,
 * create and clone, element access, and refusals for the non-scalar kind.
 */
#include "TestSupport.h"

#include <NexaBase/ScalarAny.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace NexaBase;
using typed_test::PlainAny;
using typed_test::refusal;
using typed_test::wrongTypeMessage;

namespace {

// Maps a table type name to a default-constructed value, and any name not listed, "Bit64Any"
// included, gets the unsigned long long kind.
std::unique_ptr<Any> makeKind(const std::string& type)
{
    if (type == "StringAny")
        return std::make_unique<ScalarAny<std::string>>();
    if (type == "BoolAny")
        return std::make_unique<ScalarAny<bool>>();
    if (type == "DoubleAny")
        return std::make_unique<ScalarAny<double>>();
    if (type == "IntAny")
        return std::make_unique<ScalarAny<int>>();
    if (type == "LongAny")
        return std::make_unique<ScalarAny<long>>();
    return std::make_unique<ScalarAny<unsigned long long>>();
}

struct FromTextCase
{
    const char* type;
    std::string text;
    const char* expected; // the value's text afterwards, or the exception message
    // Selects which check a row gets, the text written back or the message of the
    // WrongTypeException thrown.
    bool throws;
};

// Numbers skip leading whitespace and stop at the first non-digit: " 42abc" gives 42, "0x10" gives
// 0, and the embedded NUL in "12\0" "34" stops at 12. "99999999999" overflows int and is refused.
// Bool accepts only true/false/1/0/+/- after trimming, and is case-sensitive. Bit64 reads hex with
// an optional lowercase "0x", refuses "0X" and a bare "0x", reads "" as zero, and keeps only the
// last 16 digits: "123456789abcdef01" loses its leading 1.
const FromTextCase fromTextCases[] = {
    {"IntAny", " 42abc", "42", false},
    {"IntAny", "abc", "Could not fill a IntAny from string 'abc', Wrong type: 'int'", true},
    {"IntAny", "0x10", "0", false},
    {"IntAny",
        std::string("12\0"
                    "34",
            5),
        "12", false},
    {"IntAny", "99999999999",
        "Could not fill a IntAny from string '99999999999', Wrong type: 'int'", true},
    {"LongAny", "-5000000000", "-5000000000", false},
    {"LongAny", "", "Could not fill a LongAny from string '', Wrong type: 'long'", true},
    {"DoubleAny", " 1e3x", "1000", false},
    {"DoubleAny", "-.5", "-0.5", false},
    {"DoubleAny", "x1", "Could not fill a DoubleAny from string 'x1', Wrong type: 'double'", true},
    {"BoolAny", "TRUE", "Could not convert 'TRUE' to bool, Wrong type: 'bool'", true},
    {"BoolAny", "+", "1", false},
    {"BoolAny", "true", "1", false},
    {"BoolAny", "1", "1", false},
    {"BoolAny", "-", "0", false},
    {"BoolAny", "0", "0", false},
    {"BoolAny", " \tfalse\n", "0", false},
    {"BoolAny", " yes ", "Could not convert ' yes ' to bool, Wrong type: 'bool'", true},
    {"Bit64Any", "ff", "0x00000000000000FF", false},
    {"Bit64Any", "FF", "0x00000000000000FF", false},
    {"Bit64Any", "0xff", "0x00000000000000FF", false},
    {"Bit64Any", "0X10",
        "Cannot convert string \"0X10\" to Bit64 type: X is not a hex char, Wrong type: 'unsigned "
        "long long'",
        true},
    {"Bit64Any", "0x",
        "Cannot convert string \"0x\" to Bit64 type: x is not a hex char, Wrong type: 'unsigned "
        "long long'",
        true},
    {"Bit64Any", "", "0x0000000000000000", false},
    {"Bit64Any", "10000000000000000", "0x0000000000000000", false},
    {"Bit64Any", "123456789abcdef01", "0x23456789ABCDEF01", false},
    {"StringAny", " a\\;b ", " a\\;b ", false},
};

} // namespace

TEST(ScalarAnyFromString, Cases)
{
    for (const FromTextCase& c : fromTextCases) {
        SCOPED_TRACE(std::string(c.type) + " from '" + c.text + "'");
        // Working through an Any pointer makes each row use the virtual fromString and toString of
        // the kind it picked.
        std::unique_ptr<Any> a = makeKind(c.type);
        if (c.throws) {
            // A failed read leaves the value it held before.
            std::unique_ptr<Any> before(a->clone());
            // The whole message is compared, the quoted input and the demangled held type
            // included.
            EXPECT_EQ(c.expected, wrongTypeMessage([&] { a->fromString(c.text, Any::SEPARATOR); }));
            EXPECT_TRUE(a->equals(*before));
        } else {
            a->fromString(c.text, Any::SEPARATOR);
            EXPECT_EQ(c.expected, a->toString(Any::SEPARATOR));
        }
    }
}

// Non-zero starting values (7, 2.5, 9) show that a refused read does not reset to the default,
// which the table's default-valued rows cannot tell apart.
TEST(ScalarAnyFromString, FailedNumberReadKeepsTheHeldValue)
{
    ScalarAny<int> i(7);
    EXPECT_THROW(i.fromString("99999999999", Any::SEPARATOR), WrongTypeException);
    EXPECT_EQ(7, i.value());
    ScalarAny<double> d(2.5);
    EXPECT_THROW(d.fromString("nope", Any::SEPARATOR), WrongTypeException);
    EXPECT_EQ(2.5, d.value());
    ScalarAny<unsigned long long> b(9);
    EXPECT_THROW(b.fromString("12g", Any::SEPARATOR), WrongTypeException);
    EXPECT_EQ(9u, b.value());
}

TEST(ScalarAnyToString, TextForms)
{
    // Bit64 is written as "0x" plus 16 uppercase hex digits, double with six significant digits
    // (1/3 gives "0.333333", 1e20 gives "1e+20"), and bool as 1 or 0.
    EXPECT_EQ("0x00000000000000FF", ScalarAny<unsigned long long>(255).toString(";"));
    EXPECT_EQ("0x0000000000000000", ScalarAny<unsigned long long>(0).toString(";"));
    EXPECT_EQ("0xFFFFFFFFFFFFFFFF", ScalarAny<unsigned long long>(~0ULL).toString(";"));
    EXPECT_EQ("0.333333", ScalarAny<double>(1.0 / 3).toString(";"));
    EXPECT_EQ("1e+20", ScalarAny<double>(1e20).toString(";"));
    EXPECT_EQ("1", ScalarAny<bool>(true).toString(";"));
    EXPECT_EQ("0", ScalarAny<bool>(false).toString(";"));
    EXPECT_EQ("-42", ScalarAny<int>(-42).toString(";"));
    EXPECT_EQ("-5000000000", ScalarAny<long>(-5000000000L).toString(";"));
    // A string's text ignores the separator, even one that matches its content.
    for (const char* separator : {";", ",", "", "12"})
        EXPECT_EQ("12", ScalarAny<std::string>("12").toString(separator));
}

// create() gives a default value of the same kind, and reading back what toString wrote must make
// it equal the original, including the string "a;b" that contains the separator.
TEST(ScalarAnyToString, WrittenTextReadsBackToAnEqualValue)
{
    const std::unique_ptr<Any> values[] = {std::make_unique<ScalarAny<std::string>>("a;b"),
        std::make_unique<ScalarAny<bool>>(true),
        std::make_unique<ScalarAny<int>>(std::numeric_limits<int>::min()),
        std::make_unique<ScalarAny<long>>(std::numeric_limits<long>::max()),
        std::make_unique<ScalarAny<double>>(0.5),
        std::make_unique<ScalarAny<unsigned long long>>(0xDEADBEEF01ULL)};
    for (const auto& v : values) {
        std::unique_ptr<Any> back(v->create());
        back->fromString(v->toString(Any::SEPARATOR), Any::SEPARATOR);
        EXPECT_TRUE(back->equals(*v)) << v->getTypeString();
    }
}

// Equality across the tolerance: 1 and 1+2^-52 are equal while 1+2^-51 is not. NaN never equals
// itself, and values of different kinds are unequal even when they hold the same number.
TEST(ScalarAnyEquals, AcrossKindsAndAtTheToleranceBoundary)
{
    struct Case
    {
        std::shared_ptr<Any> a, b;
        bool equal;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {std::make_shared<ScalarAny<double>>(1.0),
            std::make_shared<ScalarAny<double>>(1.0 + std::ldexp(1.0, -52)), true},
        {std::make_shared<ScalarAny<double>>(1.0),
            std::make_shared<ScalarAny<double>>(1.0 + std::ldexp(1.0, -51)), false},
        {std::make_shared<ScalarAny<double>>(nan), std::make_shared<ScalarAny<double>>(nan), false},
        {std::make_shared<ScalarAny<int>>(1), std::make_shared<ScalarAny<double>>(1.0), false},
        {std::make_shared<ScalarAny<long>>(1), std::make_shared<ScalarAny<int>>(1), false},
        {std::make_shared<ScalarAny<bool>>(true), std::make_shared<ScalarAny<int>>(1), false},
        {std::make_shared<ScalarAny<std::string>>("1"), std::make_shared<ScalarAny<int>>(1), false},
        {std::make_shared<ScalarAny<std::string>>("ab"),
            std::make_shared<ScalarAny<std::string>>("ab"), true},
        {std::make_shared<ScalarAny<std::string>>("ab"),
            std::make_shared<ScalarAny<std::string>>("aB"), false},
        {std::make_shared<ScalarAny<long>>(3), std::make_shared<ScalarAny<long>>(3), true},
        {std::make_shared<ScalarAny<unsigned long long>>(5),
            std::make_shared<ScalarAny<unsigned long long>>(5), true},
        {std::make_shared<ScalarAny<bool>>(false), std::make_shared<ScalarAny<bool>>(true), false},
    };
    // Pins the tolerance so that the 2^-52 and 2^-51 rows sit on either side of the boundary.
    static_assert(DFLT_EPS == 2.220446049250313e-16, "tolerance is 2^-52");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a->getTypeString() + " " + c.a->toString(";") + " vs " +
            c.b->getTypeString() + " " + c.b->toString(";"));
        // Both directions are checked, so equals must agree whichever side it is called on.
        EXPECT_EQ(c.equal, c.a->equals(*c.b));
        EXPECT_EQ(c.equal, c.b->equals(*c.a));
    }
}

TEST(ScalarAnyCompatibility, TypesAndConversions)
{
    const ScalarAny<double> d;
    EXPECT_TRUE(d.isCompatibleType(ScalarAny<int>()));
    // PlainAny is not a ScalarAny, so double accepts "UnsignedIntAny" by its type string. Long and
    // bool are still refused.
    EXPECT_TRUE(d.isCompatibleType(PlainAny("UnsignedIntAny")));
    EXPECT_TRUE(d.isCompatibleType(ScalarAny<double>()));
    EXPECT_FALSE(d.isCompatibleType(ScalarAny<long>()));
    EXPECT_FALSE(d.isCompatibleType(ScalarAny<bool>()));
    EXPECT_FALSE(ScalarAny<int>().isCompatibleType(ScalarAny<long>()));

    const ScalarAny<std::string> text;
    const ScalarAny<bool> flag;
    const std::shared_ptr<Any> scalars[] = {std::make_shared<ScalarAny<std::string>>("x"),
        std::make_shared<ScalarAny<bool>>(true), std::make_shared<ScalarAny<double>>(1.5),
        std::make_shared<ScalarAny<int>>(3), std::make_shared<ScalarAny<long>>(4),
        std::make_shared<ScalarAny<unsigned long long>>(5)};
    // Every scalar kind can be copied into a string.
    for (const auto& s : scalars)
        EXPECT_TRUE(text.isCompatible(*s)) << s->getTypeString();

    // Bool accepts an int (even 2) and a string only when the text reads as a bool: "true" passes
    // and "abc" fails. Long, double and Bit64 are refused.
    EXPECT_TRUE(flag.isCompatible(ScalarAny<int>(2)));
    EXPECT_TRUE(flag.isCompatible(ScalarAny<std::string>("true")));
    EXPECT_FALSE(flag.isCompatible(ScalarAny<long>(1)));
    EXPECT_FALSE(flag.isCompatible(ScalarAny<double>(1.0)));
    EXPECT_FALSE(flag.isCompatible(ScalarAny<unsigned long long>(1)));
    EXPECT_FALSE(flag.isCompatible(ScalarAny<std::string>("abc")));
}

TEST(ScalarAnyCopy, ConvertsOrFailsLeavingTheValueUnchanged)
{
    ScalarAny<int> i(7);
    const ScalarAny<std::string> abc("abc");
    // A refused copy names 'IntAny' as expected and the source's demangled class, and the held 7
    // stays.
    EXPECT_EQ("Unable to copy, Wrong type: expected 'IntAny' but was '" +
            WrongTypeException::demangle(typeid(ScalarAny<std::string>)) + "'",
        wrongTypeMessage([&] { i.copy(abc); }));
    EXPECT_EQ(7, i.value());
    EXPECT_FALSE(i.isCompatible(abc));

    ScalarAny<bool> flag(true);
    EXPECT_THROW(flag.copy(ScalarAny<double>(0.0)), WrongTypeException);
    EXPECT_TRUE(flag.value());
    ScalarAny<unsigned long long> bits(3);
    EXPECT_THROW(bits.copy(ScalarAny<std::string>("zz")), WrongTypeException);
    EXPECT_EQ(3u, bits.value());

    // true copies into an int as 1, and copying a value onto itself keeps it.
    i.copy(ScalarAny<bool>(true));
    EXPECT_EQ(1, i.value());
    i.copy(i);
    EXPECT_EQ(1, i.value());

    ScalarAny<std::string> text;
    // A string copied from Bit64 takes Bit64's hex text form.
    text.copy(ScalarAny<unsigned long long>(255));
    EXPECT_EQ("0x00000000000000FF", text.value());
    ScalarAny<double> d;
    d.copy(ScalarAny<long>(-3));
    EXPECT_EQ(-3.0, d.value());
}

TEST(ScalarAnyCreateClone, DefaultsAndIndependence)
{
    const std::unique_ptr<Any> values[] = {std::make_unique<ScalarAny<std::string>>("x"),
        std::make_unique<ScalarAny<bool>>(true), std::make_unique<ScalarAny<double>>(1.5),
        std::make_unique<ScalarAny<int>>(3), std::make_unique<ScalarAny<long>>(4),
        std::make_unique<ScalarAny<unsigned long long>>(5)};
    // Default texts in the same order as values. The loop bound of 6 matches both arrays.
    const char* const defaults[] = {"", "0", "0", "0", "0", "0x0000000000000000"};
    for (std::size_t k = 0; k < 6; ++k) {
        Any& v = *values[k];
        SCOPED_TRACE(v.getTypeString());
        std::unique_ptr<Any> fresh(v.create());
        EXPECT_EQ(v.getTypeString(), fresh->getTypeString());
        EXPECT_EQ(defaults[k], fresh->toString(";"));

        // The clone must not share state: copying the default into twin changes twin but not v,
        // and since every value here differs from its default, twin then stops equalling v.
        std::unique_ptr<Any> twin(v.clone());
        EXPECT_TRUE(twin->equals(v));
        std::string const before = v.toString(";");
        twin->copy(*fresh);
        EXPECT_EQ(before, v.toString(";"));
        EXPECT_FALSE(twin->equals(v));
    }
}

// A scalar has exactly one element, index 0, which is the object itself. Any other index throws
// OutOfBoundException, reporting size 1 and the index asked for.
TEST(ScalarAnyElements, OnlyIndexZero)
{
    ScalarAny<int> i(5);
    const ScalarAny<int>& c = i;
    EXPECT_EQ(1u, i.size());
    EXPECT_EQ(&i, &i[0]);
    EXPECT_EQ(&i, &c[0]);
    try {
        c[1];
        FAIL() << "no exception";
    } catch (const OutOfBoundException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Value is too large."));
        EXPECT_EQ(1, e.size());
        EXPECT_EQ(1, e.index());
    }
    EXPECT_THROW(i[7], OutOfBoundException);
    EXPECT_FALSE(i.isVectorial());
}

namespace {
// A struct with no text or number form, so every conversion of ScalarAny<Opaque> is refused.
struct Opaque
{
    int n = 0;
};
} // namespace

TEST(ScalarAnyNonScalar, EveryConversionRefused)
{
    ScalarAny<Opaque> o(Opaque{4});
    const ScalarAny<Opaque>& c = o;
    // Getters name the const pointer type, and setters and fromString name the non-const one.
    std::string const constRefusal = refusal(typeid(const ScalarAny<Opaque>*));
    std::string const setRefusal = refusal(typeid(ScalarAny<Opaque>*));
    EXPECT_EQ(constRefusal, wrongTypeMessage([&] { c.toBool(); }));
    EXPECT_EQ(constRefusal, wrongTypeMessage([&] { c.toDouble(); }));
    EXPECT_EQ(constRefusal, wrongTypeMessage([&] { c.toBit64(); }));
    EXPECT_EQ(constRefusal, wrongTypeMessage([&] { c.toString(";"); }));
    EXPECT_EQ(setRefusal, wrongTypeMessage([&] { o.setInt(1); }));
    EXPECT_EQ(setRefusal, wrongTypeMessage([&] { o.fromString("1", ";"); }));
    EXPECT_THROW(o.copy(ScalarAny<int>(1)), WrongTypeException);
    EXPECT_FALSE(o.isCompatible(ScalarAny<int>(1)));

    // The same kind is taken over as it is.
    ScalarAny<Opaque> other(Opaque{9});
    EXPECT_TRUE(o.isCompatible(other));
    o.copy(other);
    EXPECT_EQ(9, o.value().n);
    // The clone is taken after the copy, and changing other afterwards leaves the clone at 9, so
    // neither copy nor clone keeps a link to other.
    std::unique_ptr<Any> twin(o.clone());
    other.value().n = 1;
    EXPECT_EQ(9, dynamic_cast<ScalarAny<Opaque>&>(*twin).value().n);
    EXPECT_EQ(1u, o.size());
    EXPECT_EQ(&o, &o[0]);
}
