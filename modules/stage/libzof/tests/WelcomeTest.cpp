/*
 * Tests the Welcome page: its lists of start actions and examples gathered from the window's
 * pages, its list of recent files from ZOF::history(), and its view buttons. addStartPage puts a
 * page with one global start action of a given category into the window, and titles reads the
 * texts of a list's buttons. The recent-file tests add files to the history and wait a few
 * milliseconds between additions so each entry keeps its own time. They then check labels,
 * tooltips, and the error boxes collected in errors when a chosen file cannot be opened.
 */
#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include <ZOF/History/History.h>
#include "PageTestFixture.h"
#include "Adapters/QStringSlotAdapter.h"
#include <ZOF/Contents/WidgetContent.h>
#include <ZOF/Actions/FileOpenAction.h>
#include "Welcome/RichPushButton.h"
#include "Welcome/FancyControllerWidget.h"
#include "Welcome/FancyHistoryWidget.h"
#include "Welcome/FancyItem.h"
#include "Welcome/Welcome.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QThread>

namespace {

class WelcomeTest : public PageTest
{
protected:
    // A page of the window offering one start action of scope 0.
    Action* addStartPage(const QString& label, const char* category)
    {
        auto* page = new WidgetContent(window);
        page->setContentLabel(label);
        // The WELCOME_ACTION type and the category decide which Welcome list shows the action, as
        // the first test checks.
        auto* action = new Action(QString::fromLatin1(ActionType::WELCOME_ACTION),
            QString::fromLatin1(category), nullptr);
        action->setLabel(label);
        action->setScope(Action::ScopeGlobal);
        page->addContentAction(action);
        window->addContent(page);
        return action;
    }

    static QStringList titles(const FancyItemWidget* list)
    {
        QStringList result;
        // Button texts are rich text, so titles come back wrapped, such as <p>Tour</p>.
        for (FancyItem* item : list->items())
            result << item->button()->text();
        return result;
    }
};

} // namespace

TEST_F(WelcomeTest, ListsTheWindowsStartActionsByCategory)
{
    Action* tour = addStartPage("Tour", ActionCategory::ACTION);
    addStartPage("Example A", ActionCategory::EXAMPLE);
    auto* welcome = new Welcome(window);
    // Both start pages are in the window before Welcome is inserted.
    window->insertContent(0, welcome);
    window->setCurrentIndex(0);

    EXPECT_EQ(titles(welcome->actionList()), QStringList{"<p>Tour</p>"});
    EXPECT_EQ(titles(welcome->exampleList()), QStringList{"<p>Example A</p>"});

    int triggered = 0;
    auto* adapter = new VoidSlotAdapter;
    // The adapter counts trigger messages reaching the action, so a press on its button can be
    // checked.
    tour->messageReceiver().addSlotAdapter(adapter, Channel::Trigger);
    QObject::connect(adapter, &VoidSlotAdapter::adapter_signal, [&] { ++triggered; });
    window->show();
    // A press alone, not a full click, is enough to trigger the action.
    QTest::mousePress(welcome->actionList()->items()[0]->button(), Qt::LeftButton);
    EXPECT_EQ(triggered, 1);
}

TEST_F(WelcomeTest, HistoryListShowsTheSixNewestWithElidedPathsAndFullTooltips)
{
    // Two 60-character folder names make the path long enough that it must be elided.
    const QString longFolder = files.filePath(QString(60, 'x') + "/" + QString(60, 'y'));
    QDir().mkpath(longFolder);
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        paths << QFileInfo(longFolder + QString("/file%1.txt").arg(i)).absoluteFilePath();
        ZOF::history()->add(paths.last());
        // Distinct times keep the eight entries apart and in the order they were added.
        QThread::msleep(2);
    }
    // A page opens them, so their tooltips offer to open them.
    auto* page = new WidgetContent(window);
    auto* open = new FileOpenAction(nullptr);
    open->addFileType("txt", "Text Files");
    page->addContentAction(open);
    window->addContent(page);
    auto* welcome = new Welcome(window);
    window->insertContent(0, welcome);
    flushDeletes();

    const QList<FancyItem*> items = welcome->historyList()->items();
    ASSERT_EQ(items.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // The list is newest first and shows six: item 0 is file7.txt and item 5 is file2.txt, so
        // file0 and file1 are left out.
        const QString path = paths[7 - i];
        EXPECT_EQ(items[i]->idString(), path);
        EXPECT_TRUE(
            items[i]->button()->text().startsWith(QString("<p><b>file%1.txt</b><br>").arg(7 - i)));
        // 0x2026 is the ellipsis character, showing the path was shortened, while the tooltip
        // keeps the full path.
        EXPECT_TRUE(items[i]->button()->text().contains(QChar(0x2026))) << "path not elided";
        EXPECT_TRUE(
            items[i]->toolTip().startsWith("Open<br><b>" + path + "</b><br>last accessed "));
    }

    // A file added while the page is up shows at once.
    ZOF::history()->add(paths[0]);
    // Adding the oldest file again brings it to the top of the shown list.
    flushDeletes();
    EXPECT_EQ(welcome->historyList()->items().first()->idString(), paths[0]);
}

TEST_F(WelcomeTest, FileNamesAreShownAsText)
{
    const QString odd = writeFile("a<i>&b.txt", "x");
    ZOF::history()->add(odd);
    FancyHistoryWidget list;
    ASSERT_EQ(list.items().size(), 1);
    // The name's <, > and & are escaped, so it shows as text rather than markup; the id keeps the
    // raw absolute path.
    EXPECT_TRUE(list.items()[0]->button()->text().startsWith("<p><b>a&lt;i&gt;&amp;b.txt</b>"));
    EXPECT_TRUE(list.items()[0]->toolTip().contains("a&lt;i&gt;&amp;b.txt"));
    EXPECT_EQ(list.items()[0]->idString(), QFileInfo(odd).absoluteFilePath());
}

TEST_F(WelcomeTest, PageButtonsSwitchTheViews)
{
    Welcome welcome;
    EXPECT_EQ(welcome.contentLabel(), "Welcome");
    // Welcome starts on view 1 with that button checked, and button 0 is disabled.
    EXPECT_EQ(welcome.views()->currentIndex(), 1);
    EXPECT_TRUE(welcome.pageButton(1)->isChecked());
    EXPECT_FALSE(welcome.pageButton(0)->isEnabled());

    welcome.show();
    QTest::mouseClick(welcome.pageButton(2), Qt::LeftButton);
    EXPECT_EQ(welcome.views()->currentIndex(), 2);
    EXPECT_TRUE(welcome.pageButton(2)->isChecked());
    EXPECT_FALSE(welcome.pageButton(1)->isChecked());

    // Clicking the disabled button 0 leaves view 2 in place.
    QTest::mouseClick(welcome.pageButton(0), Qt::LeftButton);
    EXPECT_EQ(welcome.views()->currentIndex(), 2);
    EXPECT_TRUE(welcome.getCentralBackground().startsWith("qlineargradient("));
}

TEST_F(WelcomeTest, ARecentFileThatIsGoneIsToldInABox)
{
    auto* page = new WidgetContent(window);
    page->setContentLabel("Texts");
    auto* open = new FileOpenAction(nullptr);
    open->addFileType("txt", "Text Files");
    QStringList received;
    auto* adapter = new QStringSlotAdapter;
    open->messageReceiver().addSlotAdapter(adapter, Channel::Trigger);
    QObject::connect(adapter, &QStringSlotAdapter::adapter_signal,
        [&](const QString& path) { received << path; });
    page->addContentAction(open);
    window->addContent(page);
    const QString gone = QFileInfo(writeFile("gone.txt", "x")).absoluteFilePath();
    ZOF::history()->add(gone);
    // The file exists when it is added to the history and is removed before the page is built.
    ASSERT_TRUE(QFile::remove(gone));
    auto* welcome = new Welcome(window);
    window->insertContent(0, welcome);
    window->setCurrentIndex(0);
    window->show();
    flushDeletes();

    ASSERT_EQ(welcome->historyList()->items().size(), 1);
    QTest::mousePress(welcome->historyList()->items()[0]->button(), Qt::LeftButton);
    // The open action receives nothing; instead one error names the escaped path and says the file
    // is missing.
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(errors,
        QStringList{"KIV cannot open this file:<br>" + gone.toHtmlEscaped() +
            " | The file seems to be missing."});
}

// A recent file of a kind no page opens: its tooltip offers no "Open" and
// says so, and choosing it shows the box.
TEST_F(WelcomeTest, ARecentFileNoPageOpensSaysSo)
{
    auto* page = new WidgetContent(window);
    page->setContentLabel("Texts");
    auto* open = new FileOpenAction(nullptr);
    open->addFileType("txt", "Text Files");
    page->addContentAction(open);
    window->addContent(page);
    const QString data = QFileInfo(writeFile("data.dat", "CCO ethanol\n")).absoluteFilePath();
    const QString notes = QFileInfo(writeFile("notes.txt", "x")).absoluteFilePath();
    ZOF::history()->add(data);
    QThread::msleep(2); // two entries, not one replaced in the same millisecond
    ZOF::history()->add(notes);
    auto* welcome = new Welcome(window);
    window->insertContent(0, welcome);
    window->setCurrentIndex(0);
    window->show();
    flushDeletes();

    const auto items = welcome->historyList()->items();
    ASSERT_EQ(items.size(), 2);
    // notes.txt was added last, so it heads the list and offers Open.
    EXPECT_TRUE(items[0]->toolTip().startsWith("Open<br><b>" + notes.toHtmlEscaped() + "</b>"))
        << items[0]->toolTip().toStdString();
    EXPECT_TRUE(
        items[1]->toolTip().startsWith("<b>" + data.toHtmlEscaped() + "</b><br>last accessed "))
        << items[1]->toolTip().toStdString();
    // data.dat has no opener: its tooltip starts with the path alone and ends with a notice.
    EXPECT_TRUE(items[1]->toolTip().endsWith("<br>No page opens .dat files."))
        << items[1]->toolTip().toStdString();

    QTest::mousePress(items[1]->button(), Qt::LeftButton);
    // The error also lists the extensions the pages do open.
    EXPECT_EQ(errors,
        QStringList{"KIV cannot open this file:<br>" + data.toHtmlEscaped() +
            " | No page opens .dat files. The pages open .txt files."});
}
