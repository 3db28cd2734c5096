// The match page's frames: status lines, the selection filter combo and the
// name pattern line.
#include "model/FilterEntry.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"
#include "widgets/KIVStatusWidget.h"

#include "TestApplication.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// One status call and its expected text; a negative matched or coverage count leaves that part
// out, and a null text means the widget must be hidden.
struct StatusCase
{
    int loaded, selected, matched, coverage;
    const char* text; // null: hidden
};

// Each case builds a fresh widget so no earlier text carries over; zero counts other than loaded
// still show, as in the last case.
TEST(KIVStatusWidgetTest, TextsAndVisibility)
{
    testApplication();
    const StatusCase cases[] = {
        {0, 0, 0, 0, nullptr},
        {12, 3, -1, -1,
            "Subgraphs <nobr>Loaded: <b>12</b></nobr>&nbsp;&nbsp; <nobr>Selected: "
            "<b>3</b></nobr>&nbsp;&nbsp;"},
        {12, 0, 5, -1,
            "Subgraphs <nobr>Loaded: <b>12</b></nobr>&nbsp;&nbsp; <nobr>Selected: "
            "<b>0</b></nobr>&nbsp;&nbsp; <nobr>Matched: <b>5</b></nobr>&nbsp;&nbsp;"},
        {12, 2, -1, 7,
            "Subgraphs <nobr>Loaded: <b>12</b></nobr>&nbsp;&nbsp; <nobr>Selected: "
            "<b>2</b></nobr>&nbsp;&nbsp; <nobr>Coverage: <b>7</b></nobr>"},
        {9, 1, 0, 0,
            "Subgraphs <nobr>Loaded: <b>9</b></nobr>&nbsp;&nbsp; <nobr>Selected: "
            "<b>1</b></nobr>&nbsp;&nbsp; <nobr>Matched: <b>0</b></nobr>&nbsp;&nbsp; "
            "<nobr>Coverage: <b>0</b></nobr>"},
    };
    for (const StatusCase& c : cases) {
        KIVStatusWidget status(nullptr, QStringLiteral("Subgraph"), QStringLiteral("Structure"));
        status.setStatus(c.loaded, c.selected, c.matched, c.coverage);
        if (!c.text) {
            EXPECT_TRUE(status.isHidden());
            continue;
        }
        EXPECT_FALSE(status.isHidden()) << c.loaded;
        EXPECT_EQ(QString::fromLatin1(c.text), status.text());
        // Loaded 0 hides again and keeps the last text.
        status.setStatus(0, 0, 0, 0);
        EXPECT_TRUE(status.isHidden());
        EXPECT_EQ(QString::fromLatin1(c.text), status.text());
    }
}

TEST(KIVFilterWidgetTest, EntriesAndFilterNumbers)
{
    testApplication();
    // The frame starts disabled, and its combo holds the four set operations followed by No
    // Filter.
    KIVFilterWidget frame(nullptr, QStringLiteral("Structure"), QStringLiteral("Subgraph"), nullptr,
        nullptr, nullptr);
    EXPECT_FALSE(frame.isEnabled());
    QComboBox* combo = frame.comboBox();
    ASSERT_EQ(5, combo->count());
    EXPECT_EQ(QStringLiteral("Containing All Selected Subgraphs (AND)"), combo->itemText(0));
    EXPECT_EQ(QStringLiteral("Containing Any Selected Subgraph (OR)"), combo->itemText(1));
    EXPECT_EQ(
        QStringLiteral("Not Containing All Selected Subgraphs (NOT AND)"), combo->itemText(2));
    EXPECT_EQ(QStringLiteral("Not Containing Any Selected Subgraph (NOT OR)"), combo->itemText(3));
    EXPECT_EQ(QStringLiteral("No Filter"), combo->itemText(4));

    // Value 5 selects index 4, No Filter, and filter() reports 5 back, so the value is the combo
    // index plus 1.
    frame.setFilter(5);
    EXPECT_EQ(4, combo->currentIndex());
    EXPECT_EQ(5, frame.filter());

    // The signal carries the entry + 1 and follows the user only.
    QSignalSpy spy(&frame, SIGNAL(filter_changed(int)));
    // setFilter changes the combo without emitting; only activated, as a user's choice sends it,
    // emits, carrying index 1 plus 1 = 2.
    frame.setFilter(2);
    EXPECT_EQ(0, spy.count());
    emit combo->activated(1);
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(2, spy.at(0).at(0).toInt());
}

// The frame's value is the entry's position in the list plus 1; 0 is no
// entry.
TEST(KIVFilterWidgetTest, TheFramesValueIsThePositionPlusOne)
{
    // Entry i of filterEntryTable is what entryOf returns for i + 1, so the table's order must
    // match the value numbering; 0 maps to NoFilter.
    const std::vector<FilterEntryRow>& table = filterEntryTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i].entry, KIVFilterWidget::entryOf(int(i) + 1)) << i;
    EXPECT_EQ(FilterEntry::NoFilter, KIVFilterWidget::entryOf(0));
}

TEST(KIVFilterPatternWidgetTest, TypingReachesTheReceiverOnly)
{
    testApplication();
    QLineEdit receiver;
    // The receiver's setText slot is tied to the line edit's user edits.
    KIVFilterPatternWidget frame(
        nullptr, QStringLiteral("Subgraph"), &receiver, SLOT(setText(QString)));
    EXPECT_FALSE(frame.isEnabled());
    EXPECT_EQ(QStringLiteral("type Name Filter Pattern"), frame.lineEdit()->placeholderText());
    // Setting the text from code emits no textEdited, so the receiver stays empty.
    frame.lineEdit()->setText(QStringLiteral("set"));
    EXPECT_EQ(QString(), receiver.text());
    // Emitting textEdited by hand reaches the receiver without changing the line edit, so
    // pattern() still returns the text set before.
    emit frame.lineEdit()->textEdited(QStringLiteral("p*ane"));
    EXPECT_EQ(QStringLiteral("p*ane"), receiver.text());
    EXPECT_EQ(QStringLiteral("set"), frame.pattern());
}

} // namespace
