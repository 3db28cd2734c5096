/*
 * Checks that groupedThousands puts a comma between groups of three digits counted from the right,
 * for example 25001 → "25,001", with none below 1000, up to the largest size_t.
 */
#include <NexaBase/ThousandsGrouping.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>

TEST(ThousandsGrouping, CommasBetweenGroupsOfThreeDigits)
{
    struct Case
    {
        std::size_t n;
        std::string text;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"},
             Case{25001, "25,001"}, Case{100000, "100,000"}, Case{1000000, "1,000,000"},
             Case{std::numeric_limits<std::size_t>::max(), "18,446,744,073,709,551,615"}})
        EXPECT_EQ(c.text, NexaBase::groupedThousands(c.n)) << c.n;
}
