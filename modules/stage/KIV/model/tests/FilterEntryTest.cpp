// The filter entries: one row per entry, in the order the filter frame
// lists them, each with its text and whether it filters by selection.
#include "model/FilterEntry.h"

#include <gtest/gtest.h>

namespace {

struct EntryCase
{
    FilterEntry entry;
    const char* textForSubgraphs; // the structure side's box, "%1" = "Subgraph"
    const char* textForStructures; // the subgraph side's box, "%1" = "Structure"
    bool bySelection;
};

const EntryCase entryCases[] = {
    {FilterEntry::ContainingAll, "Containing All Selected Subgraphs (AND)",
        "Containing All Selected Structures (AND)", true},
    {FilterEntry::ContainingAny, "Containing Any Selected Subgraph (OR)",
        "Containing Any Selected Structure (OR)", true},
    {FilterEntry::NotContainingAll, "Not Containing All Selected Subgraphs (NOT AND)",
        "Not Containing All Selected Structures (NOT AND)", true},
    {FilterEntry::NotContainingAny, "Not Containing Any Selected Subgraph (NOT OR)",
        "Not Containing Any Selected Structure (NOT OR)", true},
    {FilterEntry::NoFilter, "No Filter", "No Filter", false},
};

TEST(FilterEntryTest, EveryRowInTheFramesOrderWithItsTextAndPolicy)
{
    const std::vector<FilterEntryRow>& table = filterEntryTable();
    ASSERT_EQ(std::size(entryCases), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const EntryCase& c = entryCases[i];
        SCOPED_TRACE(c.textForSubgraphs);
        EXPECT_EQ(c.entry, table[i].entry);
        EXPECT_EQ(int(i), filterEntryIndex(c.entry));
        EXPECT_EQ(c.entry, filterEntryAt(int(i)));
        EXPECT_EQ(QString::fromLatin1(c.textForSubgraphs),
            filterEntryText(c.entry, QStringLiteral("Subgraph")));
        EXPECT_EQ(QString::fromLatin1(c.textForStructures),
            filterEntryText(c.entry, QStringLiteral("Structure")));
        EXPECT_EQ(c.bySelection, filtersBySelection(c.entry));
        // A selection entry builds a filter for either side, NoFilter none.
        EXPECT_EQ(c.bySelection, table[i].policy.subgraphs != nullptr);
        EXPECT_EQ(c.bySelection, table[i].policy.compounds != nullptr);
    }
}

TEST(FilterEntryTest, APositionOutsideTheListIsNoFilter)
{
    for (int index : {-1, int(filterEntryTable().size()), 100})
        EXPECT_EQ(FilterEntry::NoFilter, filterEntryAt(index)) << index;
}

} // namespace
