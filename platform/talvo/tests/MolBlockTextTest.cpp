// The Mol block RDKit reads from an SD record: from three lines before the
// counts line through "M  END", without carriage returns, ending in a line
// end, whatever the record's line ends and whatever follows the block.

#include "Records/RecordScanner.h"

#include <gtest/gtest.h>

#include <string>

using namespace Talvo;

TEST(MolBlockText, TheBlockOfARecordAsRDKitReadsIt)
{
    const std::string counts = "  0  0  0  0  0  0  0  0  0  0999 V2000";
    const std::string block = "t\n\n\n" + counts + "\nM  END\n";
    const struct
    {
        const char* what;
        std::string record;
        std::string expected;
    } cases[] = {
        {"plain", block + "> <P>\n1\n\n$$$$\n", block},
        {"CRLF", "t\r\n\r\n\r\n" + counts + "\r\nM  END\r\n$$$$\r\n", block},
        {"a lone carriage return inside a line", "t\rx\n\n\n" + counts + "\nM  END\n",
            "tx\n\n\n" + counts + "\nM  END\n"},
        {"carriage returns in a row, blanks kept", "t\r\r\r\n\n\n" + counts + "\nM  END  \r\n",
            "t\n\n\n" + counts + "\nM  END  \n"},
        {"junk before", "junk\nmore junk\n" + block, block},
        {"no final line end", "t\n\n\n" + counts + "\nM  END", block},
        {"no M  END", "t\n\n\n" + counts + "\r\n", "t\n\n\n" + counts + "\n"},
    };
    std::string out = "left over";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordScanner::molBlock(c.record.data(), c.record.size(), out);
        EXPECT_EQ(out, c.expected);
    }
}
