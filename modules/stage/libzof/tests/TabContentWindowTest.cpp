/*
 * Tests TabContent panes placed directly in the window, using the PageTest fixture's window and
 * its flushDeletes. pageWithTabs builds a labelled pane with an icon and numbered pages, adds a
 * plain page to the window and inserts the pane at index 1. Under the window, a split wraps the
 * pane in a new SplitContent that takes the pane's label and icon, and closing the new pane's last
 * page puts the pane back. The close button and split menu on the bar drive these same paths.
 */
#include <ZOF/Contents/SplitContent.h>
#include <ZOF/Contents/TabContent.h>
#include "PageTestFixture.h"
#include <ZOF/Controllers/PushButtonController.h>
#include "Controllers/PushButtonMenuController.h"

#include <QAction>
#include <QMenu>

#include <QLabel>
#include <QPointer>

namespace {

WidgetContent* page(const QString& label)
{
    auto* content = new WidgetContent;
    content->setContentLabel(label);
    return content;
}

class TabContentWindowTest : public PageTest
{
protected:
    TabContent* pageWithTabs(int tabs)
    {
        auto* tab = new TabContent(window);
        tab->setContentLabel("Pane");
        tab->setContentIcon("zof|tab_plus.svg");
        for (int i = 0; i < tabs; ++i)
            tab->addContent(page(QString::number(i)));
        window->addContent(new WidgetContent(window));
        // The pane goes in at index 1, where the tests look for it, after the plain page added
        // just before.
        window->insertContent(1, tab);
        return tab;
    }
};

} // namespace

TEST_F(TabContentWindowTest, ClosingTheOnlyPageOfAWindowPageKeepsTheEmptyTabContent)
{
    TabContent* tab = pageWithTabs(1);
    auto* placeholder = new QLabel("open something");
    tab->setVoid(placeholder);
    // Unlike inside a split, an emptied pane of the window stays in place and shows its label and
    // void widget.
    tab->closeCurrentTab();
    flushDeletes();
    EXPECT_EQ(window->content(1), tab);
    EXPECT_EQ(tab->count(), 0);
    EXPECT_FALSE(tab->emptyLabel()->isHidden());
    EXPECT_FALSE(placeholder->isHidden());
}

TEST_F(TabContentWindowTest, SplitUnderTheWindowAndCloseAgain)
{
    // Each mode gets a new pane, and its index is read again each time.
    for (uint mode : {TabContent::SplitVertical, TabContent::SplitHorizontal}) {
        TabContent* tab = pageWithTabs(3);
        WidgetContent* moved = tab->currentContent();
        const int index = window->indexOf(tab);

        tab->splitCurrent(mode);
        auto* split = qobject_cast<SplitContent*>(window->content(index));
        ASSERT_NE(split, nullptr) << mode;
        // A vertical split puts the panes side by side in a horizontal SplitContent, and a
        // horizontal split stacks them.
        EXPECT_EQ(split->orientation(),
            mode == TabContent::SplitVertical ? Qt::Horizontal : Qt::Vertical);
        // The wrapping split copies the pane's label and icon.
        EXPECT_EQ(split->contentLabel(), "Pane");
        EXPECT_EQ(split->contentIcon(), "zof|tab_plus.svg");
        ASSERT_EQ(split->count(), 2);
        EXPECT_EQ(split->content(0), tab);
        auto* clone = qobject_cast<TabContent*>(split->content(1));
        ASSERT_NE(clone, nullptr);
        ASSERT_EQ(clone->count(), 1);
        EXPECT_EQ(clone->content(0), moved);
        EXPECT_EQ(tab->count(), 2);

        // Closing the new pane's last page puts the first pane back in place.
        QPointer<SplitContent> gone = split;
        QPointer<TabContent> closed = clone;
        clone->closeCurrentTab();
        flushDeletes();
        EXPECT_TRUE(gone.isNull());
        EXPECT_TRUE(closed.isNull());
        EXPECT_EQ(window->content(index), tab);
        EXPECT_EQ(tab->parentContent(), window);
        EXPECT_FALSE(tab->isHidden());

        // Modes meant for panes inside a split do nothing here.
        tab->splitCurrent(TabContent::SplitHorizontalInner);
        EXPECT_EQ(window->content(index), tab);
    }
}

TEST_F(TabContentWindowTest, BarButtonsCloseAndOfferTheSplitsOfThePosition)
{
    TabContent* tab = pageWithTabs(2);
    auto* split = tab->findChild<PushButtonMenuController*>();
    auto* close = tab->findChild<PushButtonController*>();
    ASSERT_NE(split, nullptr);
    ASSERT_NE(close, nullptr);

    QStringList offered;
    // Only visible items count; under the window just the plain horizontal and vertical splits are
    // offered.
    for (QAction* item : static_cast<QPushButton*>(split)->menu()->actions())
        if (item->isVisible())
            offered << item->text();
    EXPECT_EQ(offered, (QStringList{"horizontal", "vertical"}));
    EXPECT_TRUE(split->isEnabled());

    close->click();
    flushDeletes();
    // With one page left the split button is disabled; with none the close button is disabled too,
    // and the pane stays at index 1.
    EXPECT_EQ(tab->count(), 1);
    EXPECT_FALSE(split->isEnabled());
    close->click();
    flushDeletes();
    EXPECT_EQ(tab->count(), 0);
    EXPECT_FALSE(close->isEnabled());
    EXPECT_EQ(window->content(1), tab);
}

TEST_F(TabContentWindowTest, EachSplitMenuItemCarriesItsSplitMode)
{
    struct Item
    {
        const char* text;
        uint mode;
    };
    const Item items[] = {{"horizontal", TabContent::SplitHorizontal},
        {"vertical", TabContent::SplitVertical},
        {"horizontal inner", TabContent::SplitHorizontalInner},
        {"horizontal outer", TabContent::SplitHorizontalOuter},
        {"vertical inner", TabContent::SplitVerticalInner},
        {"vertical outer", TabContent::SplitVerticalOuter}};
    TabContent* tab = pageWithTabs(2);
    auto* split = tab->findChild<PushButtonMenuController*>();
    ASSERT_NE(split, nullptr);
    const QList<QAction*> menu = split->buttonMenu()->actions();
    // The menu holds the six modes in this order, and each item's IdProperty holds its mode as an
    // unsigned value.
    ASSERT_EQ(menu.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(menu[i]->text(), items[i].text);
        EXPECT_EQ(menu[i]->property(PushButtonMenuController::IdProperty).toUInt(), items[i].mode)
            << items[i].text;
    }

    // Chosen from the menu under the window, "vertical" puts the panes side
    // by side.
    const int index = window->indexOf(tab);
    // Triggering the menu item alone is enough to split the pane.
    menu[1]->trigger();
    auto* panes = qobject_cast<SplitContent*>(window->content(index));
    ASSERT_NE(panes, nullptr);
    EXPECT_EQ(panes->orientation(), Qt::Horizontal);
    EXPECT_EQ(panes->count(), 2);
}
