/*
 * Tests the module's welcome widgets and the window fixture. An item turns a press of its title or
 * description button into triggered(int) or triggered(QString), and a list widget passes these on.
 * The welcome page switches a three-view stack through its page buttons and forwards list ids as
 * welcome_action. Item and page tests register the module's icon set first, because items load
 * their bullet image from it. The last test runs the fixture's SetUp and TearDown by hand to check
 * how TALVO_USER_DIR is put back.
 */
#include "widgets/KIVEdit.h"
#include "widgets/KIVHelp.h"
#include "widgets/KIVWelcomePage.h"
#include "KIVWindowFixture.h"
#include "widgets/XFancyItem.h"
#include "widgets/XFancyItemWidget.h"

#include <QtApplication.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Registers the module's icon folder so that "kiv|..." keys and the item bullet resolve; the item,
// list and page tests call this before building any widget.
void useKivIcons()
{
    QtApplication::instance()->initIcons(QStringLiteral(":/icons/default/kiv"));
}

// Collects each item's title button text in list order, so a whole list can be compared with one
// QStringList.
QStringList titles(const XFancyItemWidget* list)
{
    QStringList result;
    for (XFancyItem* item : list->items())
        result << item->titleButton()->text();
    return result;
}

// Empty subclasses give the page tests and the tab tests their own suite names while keeping the
// window fixture's setup and teardown.
class KIVWelcomePageTest : public KIVWindowFixture
{ };
class KIVPlaceholderTabsTest : public KIVWindowFixture
{ };

} // namespace

// Each case presses the description button when the item has one, otherwise the title button, and
// checks which triggered signal fires, and with what value.
TEST(XFancyItem, ReportsItsIdOrItsIdStringFromEitherButton)
{
    useKivIcons();
    struct Case
    {
        int id;
        const char* idString;
        const char* description;
        int ints;
        int strings;
    };
    const Case cases[] = {
        {0, "", "", 1, 0}, // id 0 is a number, not "no id"
        {7, "ignored", "", 1, 0}, // a number wins over the string
        {-1, "open", "", 0, 1}, // negative: the id string
        {-1, "open", "grey", 0, 1}, // the description button reports too
    };
    // A fresh item and fresh spies for each case, so both counts start at zero.
    for (const Case& c : cases) {
        XFancyItem item(nullptr, "Title", c.description, c.id, c.idString);
        QSignalSpy ints(&item, SIGNAL(triggered(int)));
        QSignalSpy strings(&item, SIGNAL(triggered(QString)));
        // The description button is null when the description is empty, as the next test shows, so
        // the title button is the fallback.
        QPushButton* button =
            item.descriptionButton() ? item.descriptionButton() : item.titleButton();
        emit button->pressed();
        // Streaming c.id labels a failure with the case it came from.
        ASSERT_EQ(ints.count(), c.ints) << c.id;
        ASSERT_EQ(strings.count(), c.strings) << c.id;
        // Only one spy should have a call, so the value is read from whichever one the case
        // expects.
        if (c.ints)
            EXPECT_EQ(ints.at(0).at(0).toInt(), c.id);
        else
            EXPECT_EQ(strings.at(0).at(0).toString(), QString::fromLatin1(c.idString));
    }
}

TEST(XFancyItem, ADescriptionMakesTheTitleBoldAndShowsGrey)
{
    useKivIcons();
    XFancyItem plain(nullptr, "Open", "", 1, QString());
    XFancyItem described(nullptr, "Open", "a file", 1, QString());
    EXPECT_FALSE(plain.titleButton()->font().bold());
    EXPECT_EQ(plain.descriptionButton(), nullptr);
    EXPECT_TRUE(described.titleButton()->font().bold());
    ASSERT_NE(described.descriptionButton(), nullptr);
    EXPECT_EQ(described.descriptionButton()->text(), QStringLiteral("a file"));
    // Only the tail of the style sheet is checked, so other rules may come before the grey colour.
    EXPECT_TRUE(described.descriptionButton()->styleSheet().endsWith("color: #808080;"));
    // The bullet comes from the module's own icon set.
    const QLabel* bullet = plain.findChild<QLabel*>();
    ASSERT_TRUE(bullet);
    // A null pixmap would mean the bullet image was not found in the registered icon set.
    EXPECT_FALSE(bullet->pixmap(Qt::ReturnByValue).isNull());
}

// The caption is "Caption" until setCaption changes it; the string overload of addItem leaves the
// item's numeric id at -1.
TEST(XFancyItemWidget, PassesOnWhatEachKindOfItemReports)
{
    useKivIcons();
    XFancyItemWidget list;
    EXPECT_EQ(list.caption(), QStringLiteral("Caption"));
    list.setCaption("Actions");
    XFancyItem* numbered = list.addItem("One", "", 4);
    XFancyItem* named = list.addItem("Two", "", QStringLiteral("two"));
    EXPECT_EQ(named->id(), -1);
    EXPECT_EQ(titles(&list), (QStringList{"One", "Two"}));

    // The spies watch the list rather than the items, so they only see what the list forwards.
    QSignalSpy ints(&list, SIGNAL(triggered(int)));
    QSignalSpy strings(&list, SIGNAL(triggered(QString)));
    emit numbered->titleButton()->pressed();
    emit named->titleButton()->pressed();
    // One signal of each kind: the numbered item reports only its int and the named item only its
    // string.
    ASSERT_EQ(ints.count(), 1);
    ASSERT_EQ(strings.count(), 1);
    EXPECT_EQ(ints.at(0).at(0).toInt(), 4);
    EXPECT_EQ(strings.at(0).at(0).toString(), QStringLiteral("two"));
}

// The page opens on the middle view, index 1, with that button checked; show_about must move both
// the view and the checked state to index 2.
TEST_F(KIVWelcomePageTest, ShowsQuickStartFirstAndSwitchesViewsByItsButtons)
{
    useKivIcons();
    KIVWelcomePage page;
    EXPECT_EQ(page.contentLabel(), QStringLiteral("Welcome"));
    EXPECT_EQ(page.views()->count(), 3);
    EXPECT_EQ(page.views()->currentIndex(), 1);
    EXPECT_TRUE(page.pageButton(1)->isChecked());
    // The order 2, 0, 1 visits every view and makes each press a real change of view.
    for (int i : {2, 0, 1}) {
        emit page.pageButton(i)->pressed();
        EXPECT_EQ(page.views()->currentIndex(), i);
    }
    page.show_about();
    EXPECT_EQ(page.views()->currentIndex(), 2);
    EXPECT_TRUE(page.pageButton(2)->isChecked());
    EXPECT_FALSE(page.pageButton(1)->isChecked());
}

TEST_F(KIVWelcomePageTest, ListsReportTheirIdsAsWelcomeActions)
{
    useKivIcons();
    KIVWelcomePage page;
    EXPECT_EQ(titles(page.actionList()),
        (QStringList{"Open CSRML File", "Create new CSRML File (not yet)",
            "Edit Subgraph (not yet)", "Calculate Fingerprints (not yet)"}));
    EXPECT_EQ(page.tutorialList()->items().size(), 3);

    QSignalSpy actions(&page, SIGNAL(welcome_action(int)));
    emit page.actionList()->items().at(0)->titleButton()->pressed();
    emit page.tutorialList()->items().at(2)->titleButton()->pressed();
    // The fixed recent-file entry is for show only.
    emit page.recentList()->items().at(0)->titleButton()->pressed();
    // Two actions, not three: the first action reports 1 and the third tutorial reports 7, while
    // the recent entry emits nothing.
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions.at(0).at(0).toInt(), 1);
    EXPECT_EQ(actions.at(1).at(0).toInt(), 7);

    QSignalSpy feedback(&page, SIGNAL(send_feedback()));
    // click() is used here rather than pressed(), so the feedback button is checked through its
    // clicked path.
    page.feedbackButton()->click();
    EXPECT_EQ(feedback.count(), 1);
}

TEST_F(KIVWelcomePageTest, FindsEveryImageInTheModulesIconSet)
{
    useKivIcons();
    for (const char* key : {"kiv|list_bullet_arrow.png", "kiv|qb_logo_70x70.png",
             "kiv|talvo_kiv_logo.png", "kiv|welcome_page_background.png"}) {
        // Each key of the form "kiv|file" resolves through the application to a path, which must
        // exist.
        const QString path = QtApplication::instance()->icon(QString::fromLatin1(key));
        EXPECT_TRUE(QFile::exists(path)) << key;
    }
    KIVWelcomePage page;
    const auto* panel = page.findChild<QFrame*>(QStringLiteral("kiv_welcome"));
    ASSERT_TRUE(panel);
    // The background is set through the style sheet of the frame named kiv_welcome, so the check
    // is on the style sheet text.
    EXPECT_TRUE(panel->styleSheet().contains(":/icons/default/kiv/welcome_page_background.png"));
}

TEST_F(KIVPlaceholderTabsTest, CarryTheirLabels)
{
    KIVEdit edit;
    KIVHelp help;
    EXPECT_EQ(edit.contentLabel(), QStringLiteral("Edit"));
    EXPECT_EQ(help.contentLabel(), QStringLiteral("Help"));
}

namespace {

// The fixture's steps, run by hand around a user folder set before it.
class FixtureRun : public KIVWindowFixture
{
public:
    // The body stays empty because FixtureRun is never registered as a test; begin and end only
    // expose the protected SetUp and TearDown.
    void TestBody() override { }
    void begin() { SetUp(); }
    void end() { TearDown(); }
};

} // namespace

// Runs the fixture with the variable first set to a path and then unset, and checks each time that
// the exact earlier state comes back.
TEST(KIVWindowFixture, PutsBackTheUserFolderItWasGiven)
{
    const QByteArray given = qgetenv("TALVO_USER_DIR");
    // An empty QByteArray in this list stands for "variable not set".
    for (const QByteArray& before : {QByteArray("/tmp/kiv-fixture-before"), QByteArray()}) {
        if (before.isEmpty())
            ::unsetenv("TALVO_USER_DIR");
        else
            ::setenv("TALVO_USER_DIR", before.constData(), 1);
        {
            // The scope destroys the fixture, together with its temporary folder, before the
            // restored value is checked.
            FixtureRun run;
            run.begin();
            // While the fixture runs, the variable points at the fixture's own temporary folder,
            // which differs from both the given path and the empty value.
            EXPECT_NE(before, qgetenv("TALVO_USER_DIR"));
            run.end();
        }
        // qgetenv alone cannot tell "unset" from "set to empty", so whether the variable is set is
        // checked separately.
        EXPECT_EQ(before.isEmpty(), !qEnvironmentVariableIsSet("TALVO_USER_DIR"));
        EXPECT_EQ(before, qgetenv("TALVO_USER_DIR"));
    }
    // Puts back the value the process had before this test, unsetting the variable when it had
    // none.
    if (given.isNull())
        ::unsetenv("TALVO_USER_DIR");
    else
        ::setenv("TALVO_USER_DIR", given.constData(), 1);
}
