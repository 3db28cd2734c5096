/*
 * Tests the text helpers that the typed values use: backslash escaping against a chosen separator,
 * splitting that respects escapes, trim, toUpper, plain split, type-name demangling, the
 * OutOfBoundException message, and the rules for Any::SEPARATOR.
 */
#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/StringUtils.h>
#include <NexaBase/WrongTypeException.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace NexaBase;

TEST(Escape, UnescapeGivesTheTextBackForAnySeparator)
{
    std::string const texts[] = {
        "", "plain", "a;b", ";;", "back\\slash", "\\;", "end\\", "a::b:", "x,y"};
    // For every separator, even an empty one, escaping and then splitting must give one piece
    // equal to the escaped text, so no separator survives unescaped.
    for (std::string const separator : {";", "::", ",", ""}) {
        for (const std::string& text : texts) {
            std::string const escaped = escape(text, separator);
            EXPECT_EQ(text, unescape(escaped)) << text << " with '" << separator << "'";
            const std::vector<std::string> pieces = splitEscaped(escaped, separator);
            ASSERT_EQ(1u, pieces.size()) << escaped;
            EXPECT_EQ(escaped, pieces[0]);
        }
    }
    EXPECT_EQ("a\\;b", escape("a;b", ";"));
    // The backslash is the escape character and is itself doubled; text without the separator,
    // such as "-12", is left alone.
    EXPECT_EQ("a\\\\b", escape("a\\b", ";"));
    EXPECT_EQ("-12", escape("-12", ";"));
}

TEST(Escape, SplitEscapedCutsOnlyAtUnescapedSeparators)
{
    // Pieces stay escaped, and a trailing separator yields an empty last piece.
    EXPECT_EQ((std::vector<std::string>{"a\\;b", "c", ""}), splitEscaped("a\\;b;c;", ";"));
    // A doubled backslash is an escaped backslash, so the ";" after it is a real separator.
    EXPECT_EQ((std::vector<std::string>{"a\\\\", "b"}), splitEscaped("a\\\\;b", ";"));
    // Empty input gives one empty piece, not none.
    EXPECT_EQ((std::vector<std::string>{""}), splitEscaped("", ";"));
}

TEST(Trim, RemovesLeadingAndTrailingWhiteSpace)
{
    struct Case
    {
        std::string in, out;
    };
    for (Case c : {Case{"  a b \t\n", "a b"}, Case{"", ""}, Case{" \r\f\v ", ""}, Case{"x", "x"}}) {
        trim(c.in);
        EXPECT_EQ(c.out, c.in);
    }
}

TEST(StringUtils, ToUpperAndSplit)
{
    // Only ASCII letters change; the two non-ASCII bytes at the end come back as they were.
    EXPECT_EQ("MDL SDF 2000 \xc3\xa4", toUpper("mdl Sdf 2000 \xc3\xa4"));
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), split("a,,b", ","));
    // A separator at both ends gives empty first and last pieces; an empty separator returns the
    // whole text.
    EXPECT_EQ((std::vector<std::string>{"", "x", ""}), split("::x::", "::"));
    EXPECT_EQ((std::vector<std::string>{"abc"}), split("abc", ""));
    EXPECT_EQ((std::vector<std::string>{""}), split("", ","));
}

TEST(Demangle, ReadableTypeNames)
{
    EXPECT_EQ("int", WrongTypeException::demangle(typeid(int)));
    EXPECT_EQ("NexaBase::ScalarAny<int> const*",
        WrongTypeException::demangle(typeid(const ScalarAny<int>*)));
    EXPECT_EQ("unsigned long long", WrongTypeException::demangle(typeid(unsigned long long)));
}

TEST(OutOfBound, MessageNamesTextIndexAndSize)
{
    // The size comes first and the index second: (1, 3) reads "index 3, size 1".
    const OutOfBoundException e(1, 3, "Value is too large.");
    EXPECT_STREQ("Value is too large. (index 3, size 1)", e.what());
}

TEST(Separator, IsNotEmptyAndNotPartOfANumber)
{
    ASSERT_FALSE(Any::SEPARATOR.empty());
    // The separator may contain no digit, sign, point or exponent letter, so it cannot be read as
    // part of a number beside it.
    EXPECT_EQ(std::string::npos, Any::SEPARATOR.find_first_of("0123456789+-.eE"));
}
