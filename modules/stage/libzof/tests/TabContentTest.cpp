/*
 * Tests TabContent, a pane that shows its pages through a page stack, a tab bar and a combo box
 * kept on one current page. The pane can also split itself into new panes inside SplitContent rows
 * and columns. Helpers build panes of numbered WidgetContent pages, catch the mask sent by the
 * split action, and run pending deferred deletes: closed pages and panes are gone only after those
 * run. Each test works under a fresh ZOF window, since sizes such as the bar height come from its
 * style variables. Panes placed into splits by hand are removed or deleted in a set order before
 * the splits go out of scope.
 */
#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Contents/SplitContent.h>
#include <ZOF/Contents/TabContent.h>
#include <ZOF/Controllers/Controller.h>
#include "TestApplication.h"
#include <ZOF/Window/ZOF.h>

#include <QComboBox>
#include <QLayout>
#include <QSplitter>
#include <memory>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

// The label becomes the text the tab bar and combo box show for the page.
WidgetContent* page(const QString& label)
{
    auto* content = new WidgetContent;
    content->setContentLabel(label);
    return content;
}

// Pages are named 0, 1, 2 and so on; the last one added ends up current, as the insert test shows.
TabContent* tabWith(int pages, QWidget* parent = nullptr)
{
    auto* tab = new TabContent(parent);
    for (int i = 0; i < pages; ++i)
        tab->addContent(page(QString::number(i)));
    return tab;
}

// Records the show mask that a split action sends on channel 2.
struct MaskSpy : Controller
{
    unsigned int mask = 0;
    // Whatever the channel, the message still goes on to Controller's own handling.
    bool intercept(MessageBase& message) override
    {
        // Messages on this channel are taken to be Message<unsigned int>, and the last value seen
        // is kept.
        if (message.channel == SplitChannel::OfferedModes)
            mask = static_cast<Message<unsigned int>&>(message).value;
        return Controller::intercept(message);
    }
};

Action* splitAction(TabContent* tab)
{
    return tab->action(QString::fromLatin1(ActionType::SPLIT_TAB_ACTION), true);
}

void flushDeletes()
{
    // Runs the deleteLater requests now, without an event loop, so a closed page or pane is gone
    // by the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TabContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        window = new ZOF;
    }
    void TearDown() override
    {
        // Pending deletes run while the window still exists, and only then is the window deleted.
        flushDeletes();
        delete window;
    }
    ZOF* window = nullptr;
};

} // namespace

TEST_F(TabContentTest, AutoModeShowsComboUpTo140PixelsAndTabsFrom141)
{
    // With no mode set, 140 pixels of width still shows the combo box, and 141 shows the tab bar.
    std::unique_ptr<TabContent> tab(tabWith(2));
    tab->show();
    for (int width : {140, 141}) {
        tab->resize(width, 200);
        // The resize reaches the widget through the event loop, so events are processed before the
        // widths are read.
        QCoreApplication::processEvents();
        ASSERT_EQ(tab->width(), width);
        EXPECT_EQ(tab->tabBar()->isHidden(), width == 140) << width;
        EXPECT_EQ(tab->comboBox()->isHidden(), width == 141) << width;
    }
    // Fixed modes override the width: Combo hides the tab bar, and Tabs shows it even at 100
    // pixels.
    tab->setMode(TabContent::Combo);
    EXPECT_TRUE(tab->tabBar()->isHidden());
    tab->setMode(TabContent::Tabs);
    tab->resize(100, 200);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tab->tabBar()->isHidden());
}

TEST_F(TabContentTest, ClosingTheOnlyPageLeavesLabelAndVoidWidget)
{
    std::unique_ptr<TabContent> tab(tabWith(1));
    QWidget* empty = new QLabel("nothing open", tab.get());
    // The void widget stays hidden while a page exists and is shown once the pane is empty.
    tab->setVoid(empty);
    tab->setContentLabel("Files");
    EXPECT_TRUE(empty->isHidden());
    // Only a QPointer is kept, to see that the page is deleted and not merely removed.
    QPointer<WidgetContent> only = tab->content(0);
    EXPECT_TRUE(tab->closeAction()->isEnabled());

    // The page is still alive until the deferred deletes are flushed.
    tab->closeCurrentTab();
    flushDeletes();
    EXPECT_TRUE(only.isNull());
    EXPECT_EQ(tab->count(), 0);
    EXPECT_EQ(tab->currentContent(), nullptr);
    EXPECT_FALSE(tab->emptyLabel()->isHidden());
    // The empty label shows the pane's own label, here Files.
    EXPECT_EQ(tab->emptyLabel()->text(), "Files");
    EXPECT_FALSE(empty->isHidden());
    EXPECT_TRUE(tab->pageStack()->isHidden());
    EXPECT_TRUE(tab->tabBar()->isHidden());
    EXPECT_TRUE(tab->comboBox()->isHidden());
    EXPECT_FALSE(tab->closeAction()->isEnabled());
    // Closing without pages does nothing.
    tab->closeCurrentTab();
    EXPECT_EQ(tab->count(), 0);
}

TEST_F(TabContentTest, InsertKeepsStackTabsAndComboInStep)
{
    // Negative, beyond the end, at the front and in the middle.
    struct Case
    {
        int index;
        int expectedPosition;
    };
    // With two pages, -1, -5, 2 and 7 all add at the end (position 2), while 0 and 1 insert at
    // that position.
    const Case cases[] = {{-1, 2}, {-5, 2}, {2, 2}, {7, 2}, {0, 0}, {1, 1}};
    for (const Case& c : cases) {
        std::unique_ptr<TabContent> tab(tabWith(2));
        WidgetContent* added = page("new");
        tab->insertContent(c.index, added);
        ASSERT_EQ(tab->count(), 3);
        EXPECT_EQ(tab->indexOf(added), c.expectedPosition) << c.index;
        EXPECT_EQ(tab->tabBar()->tabText(c.expectedPosition), "new") << c.index;
        EXPECT_EQ(tab->comboBox()->itemText(c.expectedPosition), "new") << c.index;
        // An inserted page becomes current, and the stack, tab bar and combo box all move to it.
        EXPECT_EQ(tab->currentContent(), added);
        EXPECT_EQ(tab->tabBar()->currentIndex(), c.expectedPosition);
        EXPECT_EQ(tab->comboBox()->currentIndex(), c.expectedPosition);
    }
}

TEST_F(TabContentTest, RemovingAPageKeepsTheThreeWidgetsOnOneCurrentPage)
{
    std::unique_ptr<TabContent> tab(tabWith(3));
    tab->setCurrentIndex(1);
    // The unique_ptr takes the page, since removing hands it back to the caller without deleting
    // it.
    std::unique_ptr<WidgetContent> removed(tab->content(1));
    tab->removeContent(removed.get());
    EXPECT_EQ(removed->parentContent(), nullptr);
    EXPECT_EQ(tab->count(), 2);
    EXPECT_EQ(tab->tabBar()->count(), 2);
    EXPECT_EQ(tab->comboBox()->count(), 2);
    // Which page becomes current is not fixed here; the test only requires that the three views
    // agree and that page is active.
    const int current = tab->currentIndex();
    EXPECT_EQ(tab->tabBar()->currentIndex(), current);
    EXPECT_EQ(tab->comboBox()->currentIndex(), current);
    EXPECT_TRUE(tab->currentContent()->isActive());
    // Not a page: nothing happens; out of range indices are ignored.
    tab->removeContent(removed.get());
    tab->setCurrentIndex(5);
    tab->setCurrentIndex(-1);
    EXPECT_EQ(tab->currentIndex(), current);
    removed->setParent(nullptr);
}

TEST_F(TabContentTest, SplitActionFollowsPagesAndSplitableFlag)
{
    std::unique_ptr<TabContent> tab(tabWith(1));
    Action* split = splitAction(tab.get());
    ASSERT_NE(split, nullptr);
    // With one page the action shows but is disabled; a second page enables it, and clearing the
    // splitable flag hides it.
    EXPECT_TRUE(split->isVisible());
    EXPECT_FALSE(split->isEnabled());
    tab->addContent(page("second"));
    EXPECT_TRUE(split->isEnabled());
    tab->setSplitable(false);
    EXPECT_FALSE(split->isVisible());

    // Not splitable: splitting does nothing even inside a split.
    SplitContent row;
    row.addContent(tab.get());
    tab->splitCurrent(TabContent::SplitVertical);
    EXPECT_EQ(row.count(), 1);
    EXPECT_EQ(tab->count(), 2);
    // The pane is taken out again before the row goes out of scope, since the unique_ptr owns it.
    row.removeContent(tab.get());
}

TEST_F(TabContentTest, ShowMaskDependsOnTheSplitAround)
{
    struct Case
    {
        Qt::Orientation orientation;
        bool nested;
        unsigned int mask;
    };
    // Expected masks for a lone row and for a row inside another split, in each orientation; the
    // values are compared as they stand.
    const Case cases[] = {{Qt::Horizontal, false, 6}, {Qt::Horizontal, true, 14},
        {Qt::Vertical, false, 17}, {Qt::Vertical, true, 49}};
    for (const Case& c : cases) {
        SplitContent outer;
        auto* row = new SplitContent;
        row->setOrientation(c.orientation);
        if (c.nested)
            outer.addContent(row);
        TabContent* tab = tabWith(2);
        MaskSpy spy;
        // The spy is connected before the pane joins the row, so it sees the mask sent on
        // insertion.
        spy.connect(splitAction(tab));
        row->addContent(tab);
        EXPECT_EQ(spy.mask, c.mask) << c.orientation << " " << c.nested;
        // Teardown goes inside out: the spy, then the pane, then the row and its place in the
        // outer split.
        spy.disconnect(splitAction(tab));
        row->removeContent(tab);
        delete tab;
        if (c.nested)
            outer.removeContent(row);
        delete row;
    }
}

TEST_F(TabContentTest, SplittingBesideAppendsAPaneHoldingTheCurrentPage)
{
    SplitContent row;
    row.setOrientation(Qt::Horizontal);
    TabContent* first = tabWith(1);
    TabContent* second = tabWith(3);
    second->setContentLabel("Pane");
    second->setMode(TabContent::Combo);
    row.addContent(first);
    row.addContent(second);
    // Page 2 was added last and is current, so it is the page that moves.
    WidgetContent* moved = second->content(2);

    // A vertical split in a horizontal row adds the new pane at the end of that same row instead
    // of nesting.
    second->splitCurrent(TabContent::SplitVertical);
    ASSERT_EQ(row.count(), 3);
    auto* clone = qobject_cast<TabContent*>(row.content(2));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->count(), 1);
    EXPECT_EQ(clone->content(0), moved);
    EXPECT_EQ(clone->contentLabel(), "Pane");
    // The new pane copies the label and mode of the pane it came from.
    EXPECT_EQ(clone->mode(), TabContent::Combo);
    EXPECT_EQ(second->count(), 2);
    EXPECT_EQ(moved->parentContent(), clone);

    row.resize(600, 300);
    row.show();
    QCoreApplication::processEvents();
    const QList<int> sizes = row.splitter()->sizes();
    ASSERT_EQ(sizes.size(), 3);
    // At 600 pixels the three panes share the width evenly, with two pixels of slack for rounding.
    EXPECT_LE(std::abs(sizes[0] - sizes[2]), 2);
    EXPECT_LE(std::abs(sizes[1] - sizes[2]), 2);

    // A mode that belongs to the other orientation does nothing.
    second->splitCurrent(TabContent::SplitHorizontal);
    EXPECT_EQ(row.count(), 3);
}

TEST_F(TabContentTest, SplittingInnerWrapsThePaneInACrossSplit)
{
    SplitContent row;
    TabContent* left = tabWith(1);
    TabContent* tab = tabWith(2);
    row.addContent(left);
    row.addContent(tab);

    // The inner split replaces the pane with a vertical split that holds the pane and then the new
    // pane.
    tab->splitCurrent(TabContent::SplitHorizontalInner);
    ASSERT_EQ(row.count(), 2);
    auto* inner = qobject_cast<SplitContent*>(row.content(1));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->orientation(), Qt::Vertical);
    ASSERT_EQ(inner->count(), 2);
    EXPECT_EQ(inner->content(0), tab);
    EXPECT_EQ(tab->parentContent(), inner);
    auto* clone = qobject_cast<TabContent*>(inner->content(1));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->count(), 1);
    EXPECT_EQ(tab->count(), 1);
}

TEST_F(TabContentTest, SplittingOuterUsesTheEnclosingSplit)
{
    SplitContent column;
    column.setOrientation(Qt::Vertical);
    auto* row = new SplitContent;
    column.addContent(row);
    TabContent* tab = tabWith(2);
    row->addContent(tabWith(1));
    row->addContent(tab);

    // The outer split goes to the vertical column around the row: the new pane is appended there,
    // and the row keeps both its panes.
    tab->splitCurrent(TabContent::SplitHorizontalOuter);
    ASSERT_EQ(column.count(), 2);
    EXPECT_EQ(column.content(0), row);
    auto* clone = qobject_cast<TabContent*>(column.content(1));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->count(), 1);
    EXPECT_EQ(row->count(), 2);

    // Without an enclosing container the outer split is not offered.
    SplitContent lone;
    TabContent* other = tabWith(2);
    lone.addContent(other);
    other->splitCurrent(TabContent::SplitHorizontalOuter);
    EXPECT_EQ(lone.count(), 1);
    EXPECT_EQ(other->count(), 2);
}

TEST_F(TabContentTest, ClosingTheLastPageOfAPaneCollapsesTheSplit)
{
    // Three panes: the closed pane goes, the split stays.
    {
        SplitContent row;
        // Closing a pane's last page removes the pane once deletes are flushed, leaving two.
        QPointer<TabContent> closing = tabWith(1);
        row.addContent(tabWith(1));
        row.addContent(closing);
        row.addContent(tabWith(1));
        closing->closeCurrentTab();
        flushDeletes();
        EXPECT_TRUE(closing.isNull());
        EXPECT_EQ(row.count(), 2);
    }
    // Two panes inside an enclosing split: the other pane takes the inner
    // split's place, and the split and the closed pane are deleted.
    {
        SplitContent column;
        column.setOrientation(Qt::Vertical);
        TabContent* top = tabWith(1);
        column.addContent(top);
        QPointer<SplitContent> row = new SplitContent;
        column.addContent(row);
        TabContent* staying = tabWith(2);
        QPointer<TabContent> closing = tabWith(1);
        row->addContent(staying);
        row->addContent(closing);

        closing->closeCurrentTab();
        flushDeletes();
        EXPECT_TRUE(closing.isNull());
        EXPECT_TRUE(row.isNull());
        // The column still has two entries: top, then staying in the row's former place.
        ASSERT_EQ(column.count(), 2);
        EXPECT_EQ(column.content(1), staying);
        EXPECT_EQ(staying->parentContent(), &column);
        EXPECT_EQ(staying->count(), 2);
    }
    // Not splitable: the empty pane stays.
    {
        SplitContent row;
        TabContent* keep = tabWith(1);
        keep->setSplitable(false);
        row.addContent(tabWith(1));
        row.addContent(keep);
        keep->closeCurrentTab();
        flushDeletes();
        EXPECT_EQ(row.count(), 2);
    }
}

TEST_F(TabContentTest, ControllerWidgetsGoToTheirAreas)
{
    std::unique_ptr<TabContent> tab(tabWith(1));
    auto* above = new QLabel("above", tab.get());
    auto* before = new QLabel("before", tab.get());
    // Appending into the empty area above the pages puts the widget first in the layout around the
    // page stack.
    tab->addContentControllerWidget(
        above, TabContent::AbovePages, false, false, TabContent::Append);
    // That area is the layout of the page stack's parent widget.
    auto* stackLayout = tab->pageStack()->parentWidget()->layout();
    EXPECT_EQ(stackLayout->indexOf(above), 0);
    // Placed before above, the new widget takes index 0 and pushes above to 1.
    tab->addContentControllerWidgetBefore(before, above, true, true);
    EXPECT_EQ(stackLayout->indexOf(before), 0);
    EXPECT_EQ(stackLayout->indexOf(above), 1);
    // A widget placed before one that is nowhere is not placed.
    auto* stray = new QLabel("stray", tab.get());
    auto* nowhere = new QLabel("nowhere");
    // nowhere sits in no area, so stray is not placed at all.
    tab->addContentControllerWidgetBefore(stray, nowhere, false, false);
    EXPECT_EQ(stackLayout->indexOf(stray), -1);
    // nowhere has no parent, so the test deletes it itself.
    delete nowhere;
    tab->removeContentControllerWidget(above);
    EXPECT_EQ(stackLayout->indexOf(above), -1);
}

TEST_F(TabContentTest, BarWidgetsGoToTheirAreasInOrder)
{
    // The bar's layout: the left area, the empty label, the tab bar, the
    // combo box, the right area, the spacer and the area at the right end.
    const struct
    {
        TabContent::ControllerWidgetPosition position;
        int barItem;
    } areas[] = {
        {TabContent::LeftOfTabs, 0}, {TabContent::RightOfTabs, 4}, {TabContent::BarRight, 6}};
    for (const auto& row : areas) {
        std::unique_ptr<TabContent> tab(tabWith(1));
        QLayout* area = tab->tabBar()->parentWidget()->layout()->itemAt(row.barItem)->layout();
        ASSERT_NE(area, nullptr) << row.position;
        // before counts what the area already holds, so the positions checked below do not depend
        // on it.
        const int before = area->count();
        auto* last = new QLabel("last", tab.get());
        auto* first = new QLabel("first", tab.get());
        auto* second = new QLabel("second", tab.get());
        // last is appended, first is prepended at 0, and second goes just before last. That leaves
        // first at 0, the old items after it, then second and last.
        tab->addContentControllerWidget(last, row.position, true, true, TabContent::Append);
        tab->addContentControllerWidget(first, row.position, false, false, TabContent::Prepend);
        tab->addContentControllerWidgetBefore(second, last, true, false);
        ASSERT_EQ(area->count(), before + 3) << row.position;
        EXPECT_EQ(area->indexOf(first), 0) << row.position;
        EXPECT_EQ(area->indexOf(second), before + 1) << row.position;
        EXPECT_EQ(area->indexOf(last), before + 2) << row.position;
        // A fixed height is the bar's; styled widgets take the bar-button sheet.
        EXPECT_EQ(last->maximumHeight(), 23);
        EXPECT_EQ(second->maximumHeight(), 23);
        EXPECT_NE(first->maximumHeight(), 23);
        EXPECT_EQ(last->styleSheet(), QString::fromLatin1(style_TabContent_barButton));
        EXPECT_TRUE(second->styleSheet().isEmpty());
        tab->removeContentControllerWidget(last);
        EXPECT_EQ(area->indexOf(last), -1) << row.position;
    }
}
