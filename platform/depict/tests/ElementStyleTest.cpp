#include "ElementStyle.h"

#include <gtest/gtest.h>

using Graphics::ElementStyle;

// Labels come from the chemistry library's periodic table; query letters
// and codes outside it have their own forms.
TEST(ElementStyle, WritesTheSymbolOfEveryCode)
{
    const struct
    {
        int code;
        const char* symbol;
    } cases[] = {
        {0, "*"},
        {1, "H"},
        {6, "C"},
        {17, "Cl"},
        {53, "I"},
        {118, "Og"},
        {119, "?"},
        {-1, "?"},
        {1000, "?"},
        {1065, "A"},
        {1081, "Q"},
        {1128, "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElementStyle::symbol(c.code).toStdString(), c.symbol) << c.code;
    // The colour of heavy elements stops where the table stops.
    EXPECT_NE(ElementStyle::color(118), QColor(0, 0, 0));
    EXPECT_EQ(ElementStyle::color(119), QColor(0, 0, 0));
}
