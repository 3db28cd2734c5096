// The conversion table of the scalar kinds: every kind against every
// conversion, with the value it gives or the exception it throws.
#include "TestSupport.h"

#include <NexaBase/ScalarAny.h>

#include <gtest/gtest.h>

#include <iomanip>
#include <memory>
#include <sstream>

using namespace NexaBase;
using typed_test::refusal;
using typed_test::wrongTypeMessage;

namespace {

// The order sets the number shown in the trace, from ToBool as 0 to SetFloat as 8.
enum class Op { ToBool, ToInt, ToLong, ToUInt, ToULong, ToDouble, ToBit64, SetInt, SetFloat };

// A kind under test: a label, a factory for a fresh ScalarAny holding its sample, and the two
// pointer types a refusal can name.
struct Kind
{
    const char* name;
    std::function<std::unique_ptr<Any>()> make;
    const std::type_info* constPointer; // ScalarAny<T> const*
    const std::type_info* pointer; // ScalarAny<T>*
};

// The lambda captures the sample by value, so every make() returns a new, independent value.
template<class T>
Kind kind(const char* name, T const& sample)
{
    return {name, [sample] { return std::unique_ptr<Any>(new ScalarAny<T>(sample)); },
        &typeid(const ScalarAny<T>*), &typeid(ScalarAny<T>*)};
}

// "12" parses as int 12 and as hex 18 but is no bool word. -1 shows unsigned wrapping, and
// 5000000000 lies outside a 32-bit int.
const Kind text = kind<std::string>("text", "12");
const Kind boolean = kind<bool>("bool", true);
const Kind real = kind<double>("double", 2.5);
const Kind integer = kind<int>("int", -1);
const Kind longer = kind<long>("long", 5000000000L);
const Kind bits = kind<unsigned long long>("Bit64", 255ULL);

// An expected outcome: a value (as text), a refusal naming the kind's
// pointer type, or another exception's full message.
struct Outcome
{
    enum { Value, Refused, Thrown } what;
    std::string text;
};
Outcome value(std::string t)
{
    return {Outcome::Value, std::move(t)};
}
// A refusal carries no text; the expected message is built from the kind's pointer type when the
// row is checked.
const Outcome refused{Outcome::Refused, ""};
Outcome thrown(std::string t)
{
    return {Outcome::Thrown, std::move(t)};
}

struct Row
{
    const Kind* kind;
    Op op;
    Outcome expected;
};

// Precision 17 keeps a double's digits, yet 2.5 still prints "2.5". A bool prints 1 or 0, and
// Bit64 prints in decimal.
template<class V>
std::string show(V v)
{
    std::ostringstream out;
    out << std::setprecision(17) << v;
    return out.str();
}

// Runs the operation; a setter's result is the value's text afterwards.
std::string run(Any& a, Op op)
{
    // Conversions go through a const reference, which matches the const pointer type that their
    // refusals name.
    const Any& c = a;
    switch (op) {
    case Op::ToBool:
        return show(c.toBool());
    case Op::ToInt:
        return show(c.toInt());
    case Op::ToLong:
        return show(c.toLong());
    case Op::ToUInt:
        return show(c.toUInt());
    case Op::ToULong:
        return show(c.toULong());
    case Op::ToDouble:
        return show(c.toDouble());
    case Op::ToBit64:
        return show(c.toBit64());
    case Op::SetInt:
        // -7 separates the kinds: bool stores true and shows "1", while int, long and double show
        // "-7".
        a.setInt(-7);
        return a.toString(Any::SEPARATOR);
    case Op::SetFloat:
        // 0.5 is exact in both float and double, so the text is "0.5".
        a.setFloat(0.5f);
        return a.toString(Any::SEPARATOR);
    }
    // No listed Op reaches this line; it gives the function a return on every path.
    return "";
}

// The fromString context comes first, followed by the WrongTypeException's own text after a comma.
std::string const boolFromTwelve = "Could not convert '12' to bool, Wrong type: 'bool'";

// There are six kinds times nine operations, one row each, in Op order within each kind.
const Row rows[] = {
    {&text, Op::ToBool, thrown(boolFromTwelve)},
    {&text, Op::ToInt, value("12")},
    {&text, Op::ToLong, value("12")},
    {&text, Op::ToUInt, refused},
    {&text, Op::ToULong, refused},
    {&text, Op::ToDouble, value("12")},
    {&text, Op::ToBit64, value("18")},
    {&text, Op::SetInt, refused},
    {&text, Op::SetFloat, refused},

    {&boolean, Op::ToBool, value("1")},
    {&boolean, Op::ToInt, value("1")},
    {&boolean, Op::ToLong, value("1")},
    {&boolean, Op::ToUInt, value("1")},
    {&boolean, Op::ToULong, value("1")},
    {&boolean, Op::ToDouble, value("1")},
    {&boolean, Op::ToBit64, refused},
    {&boolean, Op::SetInt, value("1")},
    {&boolean, Op::SetFloat, refused},

    {&real, Op::ToBool, refused},
    {&real, Op::ToInt, refused},
    {&real, Op::ToLong, refused},
    {&real, Op::ToUInt, refused},
    {&real, Op::ToULong, refused},
    {&real, Op::ToDouble, value("2.5")},
    {&real, Op::ToBit64, refused},
    {&real, Op::SetInt, value("-7")},
    {&real, Op::SetFloat, value("0.5")},

    {&integer, Op::ToBool, value("1")},
    {&integer, Op::ToInt, value("-1")},
    {&integer, Op::ToLong, value("-1")},
    {&integer, Op::ToUInt, value("4294967295")},
    {&integer, Op::ToULong, value("18446744073709551615")},
    {&integer, Op::ToDouble, value("-1")},
    {&integer, Op::ToBit64, refused},
    {&integer, Op::SetInt, value("-7")},
    {&integer, Op::SetFloat, refused},

    {&longer, Op::ToBool, refused},
    {&longer, Op::ToInt, refused},
    {&longer, Op::ToLong, value("5000000000")},
    {&longer, Op::ToUInt, refused},
    {&longer, Op::ToULong, value("5000000000")},
    {&longer, Op::ToDouble, value("5000000000")},
    {&longer, Op::ToBit64, refused},
    {&longer, Op::SetInt, value("-7")},
    {&longer, Op::SetFloat, refused},

    {&bits, Op::ToBool, refused},
    {&bits, Op::ToInt, refused},
    {&bits, Op::ToLong, refused},
    {&bits, Op::ToUInt, refused},
    {&bits, Op::ToULong, refused},
    {&bits, Op::ToDouble, refused},
    {&bits, Op::ToBit64, value("255")},
    {&bits, Op::SetInt, refused},
    {&bits, Op::SetFloat, refused},
};

} // namespace

TEST(ConversionMatrix, EveryKindAndOperation)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind->name) + " op " + std::to_string(int(row.op)));
        // A fresh value per row keeps one row's setter from changing what the next row sees.
        std::unique_ptr<Any> a = row.kind->make();
        switch (row.expected.what) {
        case Outcome::Value:
            EXPECT_EQ(row.expected.text, run(*a, row.op));
            break;
        case Outcome::Refused: {
            // Refused setters name ScalarAny<T>*, while refused conversions name ScalarAny<T>
            // const*.
            const bool setter = row.op == Op::SetInt || row.op == Op::SetFloat;
            std::string const before = a->toString(Any::SEPARATOR);
            EXPECT_EQ(refusal(setter ? *row.kind->pointer : *row.kind->constPointer),
                wrongTypeMessage([&] { run(*a, row.op); }));
            // A refused operation must leave the value's text as it was before.
            EXPECT_EQ(before, a->toString(Any::SEPARATOR));
            break;
        }
        case Outcome::Thrown:
            EXPECT_EQ(row.expected.text, wrongTypeMessage([&] { run(*a, row.op); }));
            break;
        }
    }
}

TEST(ConversionMatrix, RefusalNamesTheKindsPointerType)
{
    // One const and one non-const value show the two pointer forms a refusal can name.
    const ScalarAny<int> i(1);
    ScalarAny<int> j(1);
    EXPECT_EQ(
        "Wrong type: 'NexaBase::ScalarAny<int> const*'", wrongTypeMessage([&] { i.toBit64(); }));
    EXPECT_EQ(
        "Wrong type: 'NexaBase::ScalarAny<int>*'", wrongTypeMessage([&] { j.setFloat(1.0f); }));
}

TEST(ConversionMatrix, TextConversionFailuresPassTheTargetKindsMessage)
{
    // The messages come from the target kind's fromString, with its getTypeString and type, not
    // from the text kind.
    const ScalarAny<std::string> abc("abc");
    EXPECT_EQ("Could not fill a IntAny from string 'abc', Wrong type: 'int'",
        wrongTypeMessage([&] { abc.toInt(); }));
    EXPECT_EQ("Could not fill a LongAny from string 'abc', Wrong type: 'long'",
        wrongTypeMessage([&] { abc.toLong(); }));
    EXPECT_EQ("Could not fill a DoubleAny from string 'abc', Wrong type: 'double'",
        wrongTypeMessage([&] { abc.toDouble(); }));
    // bool's parse trims the blanks around "true".
    const ScalarAny<std::string> yes(" true ");
    EXPECT_TRUE(yes.toBool());
}
