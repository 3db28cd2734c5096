/*
 * Checks the message text the library's exceptions build and the refusals a bare Any gives.
 * WrongTypeException joins an optional context to "Wrong type: ..." with a comma, and can name an
 * expected type string before the demangled actual type. what() returns the same whole text
 * whether the exception is caught as FailedException, ExceptionBase or std::exception. A PlainAny,
 * which overrides none of Any's conversions or element access, shows that the defaults refuse by
 * naming the base pointer type. The last test shows that getBaseTypeString removes only a trailing
 * "Any".
 */
#include "TestSupport.h"

#include <NexaBase/Exceptions.h>
#include <NexaBase/ScalarAny.h>

#include <gtest/gtest.h>

using namespace NexaBase;
using typed_test::PlainAny;

TEST(WrongTypeException, MessageWithoutContextHasNoLeadingComma)
{
    // An empty context leaves the message starting at "Wrong type", with no ", " in front, and
    // type() returns the typeid that was passed in.
    WrongTypeException e(typeid(int), "");
    EXPECT_STREQ("Wrong type: 'int'", e.what());
    EXPECT_EQ(typeid(int), e.type());
}

TEST(WrongTypeException, MessageWithContextAndExpectedText)
{
    EXPECT_STREQ("Unable to copy, Wrong type: 'int'",
        WrongTypeException(typeid(int), "Unable to copy").what());
    // The three-argument form puts the expected type string first and the demangled actual type
    // second, so a pointer to a const ScalarAny<int> reads 'NexaBase::ScalarAny<int> const*'.
    EXPECT_STREQ("Unable to copy, Wrong type: expected 'IntAny' but was 'double'",
        WrongTypeException("IntAny", typeid(double), "Unable to copy").what());
    EXPECT_STREQ("Wrong type: expected 'IntAny' but was 'NexaBase::ScalarAny<int> const*'",
        WrongTypeException("IntAny", typeid(const ScalarAny<int>*), "").what());
}

TEST(ExceptionFamily, WhatGivesTheWholeMessageThroughEveryBase)
{
    try {
        throw OperationFailedException("calculation failed: no atoms");
    } catch (const FailedException& e) {
        EXPECT_STREQ("calculation failed: no atoms", e.what());
    }
    try {
        throw WrongTypeException(typeid(long), "Context");
    } catch (const ExceptionBase& e) {
        EXPECT_STREQ("Context, Wrong type: 'long'", e.what());
    }
    try {
        throw OutOfBoundException(1, 3, "Value is too large.");
    } catch (const std::exception& e) {
        // Only containment is checked, so the message may carry text beyond the one given.
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Value is too large."));
    }
    // The first argument comes back from size() and the second from index().
    const OutOfBoundException bound(4, 9, "Index out of range.");
    EXPECT_EQ(4, bound.size());
    EXPECT_EQ(9, bound.index());
}

// The refusal names 'NexaBase::Any const*' from const calls and 'NexaBase::Any*' from non-const
// ones, never PlainAny, so operator[] on c and on value give different texts.
TEST(AnyDefaults, RefusalsNameTheBasePointerWhateverTheDynamicType)
{
    PlainAny value;
    const Any& c = value;
    std::string const constRefusal = "Wrong type: 'NexaBase::Any const*'";
    std::string const refusal = "Wrong type: 'NexaBase::Any*'";
    EXPECT_EQ(constRefusal, typed_test::wrongTypeMessage([&] { c.toBool(); }));
    EXPECT_EQ(constRefusal, typed_test::wrongTypeMessage([&] { c.toInt(); }));
    EXPECT_EQ(constRefusal, typed_test::wrongTypeMessage([&] { c.toLong(); }));
    EXPECT_EQ(constRefusal, typed_test::wrongTypeMessage([&] { c.toUInt(); }));
    EXPECT_EQ(constRefusal, typed_test::wrongTypeMessage([&] { c.toULong(); }));
    EXPECT_EQ(constRefusal, typed_test::wrongTypeMessage([&] { c.toDouble(); }));
    EXPECT_EQ(constRefusal, typed_test::wrongTypeMessage([&] { c.toBit64(); }));
    EXPECT_EQ(constRefusal, typed_test::wrongTypeMessage([&] { c[0]; }));
    EXPECT_EQ(refusal, typed_test::wrongTypeMessage([&] { value[0]; }));
    EXPECT_EQ(refusal, typed_test::wrongTypeMessage([&] { value.setInt(1); }));
    EXPECT_EQ(refusal, typed_test::wrongTypeMessage([&] { value.setFloat(1.0f); }));
    EXPECT_FALSE(value.isVectorial());
}

TEST(AnyDefaults, BaseTypeStringDropsOnlyATrailingAny)
{
    EXPECT_EQ("Int", ScalarAny<int>().getBaseTypeString());
    EXPECT_EQ("Bit64", ScalarAny<unsigned long long>().getBaseTypeString());
    // "AnyThing" keeps its inner "Any" because only a suffix is dropped, and "Any" alone leaves an
    // empty string.
    EXPECT_EQ("AnyThing", PlainAny("AnyThing").getBaseTypeString());
    EXPECT_EQ("", PlainAny("Any").getBaseTypeString());
}
