/*
 * Tests that list_cast splits text into a container. Each character of the separator string is a
 * separator, empty tokens are skipped, and whitespace-only tokens are kept. The ok flag is set
 * true after a split that yields tokens and is left as the caller set it when there are none. A
 * failed element conversion stops the split and clears ok.
 */
#include <NexaBase/list_cast.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using NexaBase::list_cast;
using Texts = std::vector<std::string>;

TEST(ListCast, SplitsAtEverySeparatorCharacterDroppingEmptyTokens)
{
    struct Case
    {
        std::string text, separators;
        Texts expected;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "b"}},
        {"a, ,b", ",", {"a", " ", "b"}},
        {",a;b,", ",;", {"a", "b"}},
        {"FONT", ",", {"FONT"}},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(c.expected, list_cast<Texts>(c.text, ok, c.separators)) << c.text;
        EXPECT_TRUE(ok);
    }
}

TEST(ListCast, NoTokenLeavesTheFlagAsTheCallerSetIt)
{
    for (bool initial : {false, true}) {
        bool ok = initial;
        // ",," yields no token, so ok keeps whichever value it started with.
        EXPECT_TRUE(list_cast<Texts>(std::string(",,"), ok, ",").empty());
        EXPECT_EQ(initial, ok);
    }
}

TEST(ListCast, ConversionFailureEndsTheSplit)
{
    bool ok = true;
    // "x" fails the int conversion, so 1 and 2 are kept and "4" is never read.
    EXPECT_EQ(
        (std::vector<int>{1, 2}), list_cast<std::vector<int>>(std::string("1,2,x,4"), ok, ","));
    EXPECT_FALSE(ok);
}
