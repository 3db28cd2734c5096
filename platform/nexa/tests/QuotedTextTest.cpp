/*
 * Checks QuotedText: texts of up to 100 characters are quoted whole, while longer ones are cut
 * after 100 characters with "..." and their full length in characters, grouped in thousands.
 * Characters are counted as UTF-8 sequences, and a cut never splits one. quoted takes an optional
 * quote character, and excerpt leaves out the quotes.
 */
#include <NexaBase/QuotedText.h>

#include <gtest/gtest.h>

#include <string>

using NexaBase::QuotedText;

TEST(QuotedText, LongTextsAreCutAtACharacterWithTheirLength)
{
    const std::string hundred(100, 'i');
    // "é" is two bytes, "€" three: a cut never splits one.
    std::string accents;
    // 101 two-byte characters, 202 bytes; the cut after 100 characters falls at byte 200.
    for (int i = 0; i < 101; ++i)
        accents += "\xC3\xA9";
    // 99 single bytes, one three-byte character and "b": 101 characters; with "c" appended it is
    // 102, and the cut keeps the three-byte character whole, so the kept prefix is 102 bytes.
    const std::string euro = std::string(99, 'a') + "\xE2\x82\xAC" + "b";
    const struct
    {
        const char* what;
        std::string text;
        std::string quoted;
    } cases[] = {
        {"empty", "", "\"\""},
        {"short", "subgraph_1", "\"subgraph_1\""},
        {"100 characters", hundred, "\"" + hundred + "\""},
        {"101 characters", hundred + "j", "\"" + hundred + "...\" (101 characters)"},
        {"10 MiB", std::string(10 << 20, 'i'), "\"" + hundred + "...\" (10,485,760 characters)"},
        {"101 two-byte characters", accents,
            "\"" + accents.substr(0, 200) + "...\" (101 characters)"},
        {"a three-byte character at the cut", euro + "c",
            "\"" + euro.substr(0, 99 + 3) + "...\" (102 characters)"},
        {"100 characters of 200 bytes", accents.substr(0, 200),
            "\"" + accents.substr(0, 200) + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QuotedText::quoted(c.text), c.quoted);
    }
    EXPECT_EQ(QuotedText::quoted("CC(C", '\''), "'CC(C'");
    EXPECT_EQ(QuotedText::excerpt(hundred + "j"), hundred + "... (101 characters)");
    // The second argument lowers the limit; at exactly the limit, "abc" is not cut.
    EXPECT_EQ(QuotedText::excerpt("abcdef", 3), "abc... (6 characters)");
    EXPECT_EQ(QuotedText::excerpt("abc", 3), "abc");
}
