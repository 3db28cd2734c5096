/*
 * Checks how a tabbed browse content opens files: each path goes to a clone of a registered view
 * whose file open action lists its suffix, and that clone stays as a new tab only if it read
 * something. The fixture registers a text view and FakeView and then adds a DropBrowse to the
 * window. textOf reads a tab's text, while drop and dragAccepted call the drag and drop handlers
 * directly. Further tests cover error boxes, history entries, the plus button, the text tab
 * content and keyboard focus for structure grids.
 */
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/QStringSlotAdapter.h"
#include "Contents/BrowseContent.h"
#include <ZOF/Contents/CompoundContentView.h>
#include "Contents/TextContent.h"
#include "Contents/TextContentView.h"
#include "Contents/TextTabContent.h"
#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/Contents/FileOpenPushButtonController.h>
#include <ZOF/History/History.h>
#include "PageTestFixture.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTabBar>
#include <QTextBrowser>
#include <QUrl>
#include <QtTalvo/ChemGridView.h>
#include <memory>

namespace {

// A view for files of the suffix "fake" that stays empty unless the file
// holds "content".
class FakeView : public ContentView
{
public:
    // The action's file type gives the browse content the suffix fake and the Fake Files filter; a
    // path sent on the trigger channel reaches the lambda through the adapter.
    explicit FakeView(QWidget* parent = nullptr) : ContentView(parent)
    {
        auto* open = new FileOpenAction(this);
        open->addFileType("fake", "Fake Files");
        auto* adapter = new QStringSlotAdapter;
        open->messageReceiver().addSlotAdapter(adapter, Channel::Trigger);
        QObject::connect(
            adapter, &QStringSlotAdapter::adapter_signal, this, [this](const QString& path) {
                QFile file(path);
                // Only a file whose whole content is exactly "content" counts, so a file holding
                // nothing leaves the view empty; each new path overwrites the previous result.
                mFull = file.open(QIODevice::ReadOnly) && file.readAll() == "content";
            });
        addContentAction(open);
    }
    // Each clone starts with mFull false and has its own open action, so its emptiness reflects
    // only the path sent to it.
    ContentView* clone(QWidget* parent) override { return new FakeView(parent); }
    bool empty() override { return !mFull; }

private:
    bool mFull = false;
};

// Reaches the drag and drop handlers without a real drag in progress.
class DropBrowse : public BrowseContent
{
public:
    using BrowseContent::BrowseContent;
    using BrowseContent::dragEnterEvent;
    using BrowseContent::dropEvent;
};

class BrowseContentTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        window->registerContentView(new TextContentView(nullptr));
        window->registerContentView(new FakeView(nullptr));
        browse = new DropBrowse(window, true);
        window->addContent(browse);
    }

    // Returns "<no text view>" instead of dereferencing a null pointer when the tab holds no
    // TextContentView, so a failing comparison prints a readable value.
    QString textOf(int tab)
    {
        auto* view = qobject_cast<TextContentView*>(browse->content(tab));
        return view ? view->browser()->toPlainText() : QString("<no text view>");
    }

    // Builds a copy drop at (5, 5) whose mime data carries the URLs, and hands it straight to
    // dropEvent.
    void drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        browse->dropEvent(&event);
    }

    bool dragAccepted(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The event starts rejected, so a true result can only come from the handler accepting it.
        event.setAccepted(false);
        browse->dragEnterEvent(&event);
        return event.isAccepted();
    }

    DropBrowse* browse = nullptr;
};

} // namespace

// Six paths give three tabs. The suffix match ignores case (LOUD.TXT), and the fake file holds
// "content". The unknown suffix, the folder and the missing file are passed over without an error
// box. The last tab opened becomes current, at index 2.
TEST_F(BrowseContentTest, OpensEachFileInTheViewOfItsSuffix)
{
    const QString text = writeFile("notes.txt", "first line\n");
    const QString upper = writeFile("LOUD.TXT", "upper case suffix");
    const QString fake = writeFile("thing.fake", "content");
    const QString unknown = writeFile("thing.xyz", "whatever");

    browse->openFile(text);
    browse->openFile(upper);
    browse->openFile(fake);
    browse->openFile(unknown);
    browse->openFile(files.path());
    browse->openFile(files.filePath("missing.txt"));

    ASSERT_EQ(browse->count(), 3);
    EXPECT_EQ(textOf(0), "first line\n");
    EXPECT_EQ(browse->tabBar()->tabText(0), "notes.txt");
    EXPECT_EQ(textOf(1), "upper case suffix");
    EXPECT_NE(dynamic_cast<FakeView*>(browse->content(2)), nullptr);
    EXPECT_EQ(browse->currentIndex(), 2);
    EXPECT_TRUE(errors.isEmpty());
    // The clone's own file open action no longer takes paths.
    EXPECT_FALSE(browse->content(0)->action("FILE_OPEN_ACTION", true)->isActive());
}

// An empty .fake file leaves FakeView empty, so no tab stays and nothing reaches the history.
TEST_F(BrowseContentTest, FileThatOpensEmptyLeavesNoTabAndNoHistory)
{
    const QString fake = writeFile("empty.fake", "");
    browse->openFile(fake);
    EXPECT_EQ(browse->count(), 0);
    EXPECT_TRUE(ZOF::history()->get().empty());
}

// Clearing every permission makes the file unreadable for a normal user; if the probe can still
// open it, the error path cannot be reached and the test is skipped.
TEST_F(BrowseContentTest, UnreadableTextFileGivesTheErrorBoxAndNoTab)
{
    const QString locked = writeFile("locked.txt", "secret");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    QFile probe(locked);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    browse->openFile(locked);
    EXPECT_EQ(browse->count(), 0);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(ZOF::history()->get().empty());
}

// Used on its own, the view counts as empty until a file was read. A missing file leaves it empty,
// with one error box and no history entry, while an existing zero-byte file makes it non-empty.
TEST_F(BrowseContentTest, TextViewThatReadsNothingIsEmptyAndReportsIt)
{
    TextContentView view;
    EXPECT_TRUE(view.empty());
    view.openFile(files.filePath("missing.txt"));
    EXPECT_TRUE(view.empty());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(ZOF::history()->get().empty());
    view.openFile(writeFile("there.txt", ""));
    EXPECT_FALSE(view.empty());
}

TEST_F(BrowseContentTest, TextIsShownAsPlainUtf8WithAnEightBitFallback)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString shown;
    };
    // Markup stays literal text and valid UTF-8 decodes. The lone byte 0xE9 is not valid UTF-8, so
    // it falls back to Latin-1. A NUL byte ends the text, so "before\0after" shows as "before".
    const Case cases[] = {
        {"markup.txt", "<b>bold?</b> <img src=\"x.png\">", "<b>bold?</b> <img src=\"x.png\">"},
        {"utf8.txt", "caf\xc3\xa9 \xe2\x86\x92 ok",
            QString::fromUtf8("caf\xc3\xa9 \xe2\x86\x92 ok")},
        {"latin1.txt", "caf\xe9", QString::fromLatin1("caf\xe9")},
        {"nul.txt", QByteArray("before\0after", 12), "before"}};
    int tab = 0;
    for (const Case& c : cases) {
        browse->openFile(writeFile(c.name, c.bytes));
        EXPECT_EQ(textOf(tab), c.shown) << c.name;
        ++tab;
    }
    auto* view = qobject_cast<TextContentView*>(browse->content(0));
    // The first tab's HTML carries no bold weight, so the <b> tag was not rendered as markup.
    EXPECT_FALSE(view->browser()->toHtml().contains("font-weight:600"));
}

// Opening the same path twice gives two tabs but only one history entry, stored as the absolute
// path.
TEST_F(BrowseContentTest, SameFileTwiceGivesTwoTabsAndOneHistoryEntry)
{
    const QString text = writeFile("twice.txt", "again");
    browse->openFile(text);
    browse->openFile(text);
    EXPECT_EQ(browse->count(), 2);
    const History::Entries entries = ZOF::history()->get();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->second, QFileInfo(text).absoluteFilePath());
}

// A drop of three files opens only the first. A drag is accepted for one .txt file and refused for
// no URL, for a folder and for a file of the unknown suffix .xyz.
TEST_F(BrowseContentTest, DropOpensOnlyTheFirstFileAndDragAcceptsOnlyOpenableFiles)
{
    const QString a = writeFile("a.txt", "a");
    const QString b = writeFile("b.txt", "b");
    const QString c = writeFile("c.txt", "c");
    drop({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)});
    ASSERT_EQ(browse->count(), 1);
    EXPECT_EQ(textOf(0), "a");

    // A drag without any URL, and one of a non-local URL, are ignored.
    drop({});
    drop({QUrl("https://example.org/x.txt")});
    EXPECT_EQ(browse->count(), 1);

    EXPECT_TRUE(dragAccepted({QUrl::fromLocalFile(b)}));
    EXPECT_FALSE(dragAccepted({}));
    EXPECT_FALSE(dragAccepted({QUrl::fromLocalFile(files.path())}));
    EXPECT_FALSE(dragAccepted({QUrl::fromLocalFile(writeFile("d.xyz", "d"))}));
}

// chosenFile is set before the click, and filters must hold one entry after it. That entry names
// both registered types, and the chosen file opens in the only tab.
TEST_F(BrowseContentTest, PlusButtonOffersEveryTypeAndOpensTheChosenFile)
{
    chosenFile = writeFile("chosen.txt", "picked");
    browse->plusButton()->click();
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].contains("Text Files (*.txt)"));
    EXPECT_TRUE(filters[0].contains("Fake Files (*.fake)"));
    ASSERT_EQ(browse->count(), 1);
    EXPECT_EQ(textOf(0), "picked");

    // The void button stands in the page area while no tab is open.
    std::unique_ptr<TabContent> other(browse->clone(nullptr));
    // A clone of the browse content starts with no tabs, so its void widget is the open button,
    // and that button is visible.
    auto* copy = dynamic_cast<BrowseContent*>(other.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->contentLabel(), "Browse");
    EXPECT_EQ(copy->voidWidget(), copy->openButton());
    EXPECT_FALSE(copy->openButton()->isHidden());
    EXPECT_EQ(copy->openButton()->text(), "Open File ...");
}

// TextTabContent opens a readable file into a tab labelled with the full path and shows it as
// plain text. The missing file adds no tab, and nothing is added to the history.
TEST_F(BrowseContentTest, TextTabContentOpensEachReadableFileIntoANewTab)
{
    TextTabContent tabs;
    const QString path = writeFile("one.txt", "<i>plain</i>");
    tabs.openFile(path);
    tabs.openFile(files.filePath("missing.txt"));
    ASSERT_EQ(tabs.count(), 1);
    auto* page = qobject_cast<TextContent*>(tabs.content(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->contentLabel(), path);
    EXPECT_EQ(page->browser()->toPlainText(), "<i>plain</i>");
    EXPECT_TRUE(ZOF::history()->get().empty());
    EXPECT_NE(tabs.action("FILE_OPEN_ACTION", true), nullptr);
}

// The structure view is registered only in this test, and the window is shown and made active so
// that focus changes can be observed.
TEST_F(BrowseContentTest, AnOpenedGridTakesTheKeyboardFocusAndGetsItBackAsCurrentTab)
{
    window->registerContentView(new CompoundContentView(nullptr));
    window->show();
    QApplication::setActiveWindow(window);
    browse->tabBar()->setFocus();
    const QString sdf = writeFile("water.sdf",
        "water\n  handmade\n\n  1  0  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\nM  END\n$$$$\n");
    browse->openFile(sdf);
    ASSERT_EQ(browse->count(), 1);
    auto* grid = qobject_cast<CompoundContentView*>(browse->content(0))->gridView();
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // A text tab leaves the focus alone; making the grid's tab current again
    // hands it back to the grid.
    browse->openFile(writeFile("notes.txt", "text"));
    ASSERT_EQ(browse->count(), 2);
    browse->tabBar()->setFocus();
    // The tab bar takes focus just before the switch, so the grid holding focus afterwards comes
    // from making tab 0 current.
    browse->tabBar()->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}
