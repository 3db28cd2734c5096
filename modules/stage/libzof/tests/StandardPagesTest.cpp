/*
 * Tests how addStandardPages fills a main window: a start page at index 0 and a browse page at
 * index 1, with pages a module added beforehand placed after them. The browse page picks a view
 * for each opened file by its suffix from the views registered on the window. ModuleView plays a
 * module's registered view that claims the suffix "mod". The open tests use the fixture's recorded
 * dialogs to see which filter the start menu offered and which error box an empty structure file
 * raised.
 */
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/QStringSlotAdapter.h"
#include "Contents/BrowseContent.h"
#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Contents/ContentView.h>
#include "Contents/TextContentView.h"
#include "Frame/DockBar.h"
#include <ZOF/Actions/FileOpenAction.h>
#include "PageTestFixture.h"
#include <ZOF/Module/StandardPages.h>
#include "Welcome/FancyHistoryWidget.h"
#include "Welcome/FancyItem.h"
#include "Welcome/RichPushButton.h"
#include "Welcome/Welcome.h"

#include <QAction>
#include <QTest>

#include <QLabel>

namespace {

// What a module adds in its init: a prototype for the suffix "mod" and a
// page of its own.
class ModuleView : public ContentView
{
public:
    // The open action's file type "mod" ties this view to files with that suffix; a trigger
    // carrying a path ends up as the view's label.
    explicit ModuleView(QWidget* parent = nullptr) : ContentView(parent)
    {
        auto* open = new FileOpenAction(this);
        open->addFileType("mod", "Module Files");
        auto* adapter = new QStringSlotAdapter;
        // The adapter turns trigger messages carrying a QString into adapter_signal, which the
        // lambda below turns into the content label.
        open->messageReceiver().addSlotAdapter(adapter, Channel::Trigger);
        QObject::connect(adapter, &QStringSlotAdapter::adapter_signal, this,
            [this](const QString& path) { setContentLabel(path); });
        addContentAction(open);
    }
    // Registered views act as prototypes: each opened file gets a new view made by clone with its
    // parent.
    ContentView* clone(QWidget* parent) override { return new ModuleView(parent); }
};

using StandardPagesTest = PageTest;

} // namespace

TEST_F(StandardPagesTest, FrameworkAloneGivesStartAndBrowsePages)
{
    addStandardPages(window);
    // With no module pages only the start and browse pages exist, and the dock bar stays hidden.
    ASSERT_EQ(window->count(), 2);
    EXPECT_NE(dynamic_cast<Welcome*>(window->content(0)), nullptr);
    EXPECT_NE(dynamic_cast<BrowseContent*>(window->content(1)), nullptr);
    EXPECT_EQ(window->currentIndex(), 0);
    EXPECT_TRUE(ZOF::dockBar()->isHidden());
    EXPECT_EQ(window->contentViewSet().size(), 2u);
}

TEST_F(StandardPagesTest, ModulePageComesThirdAndItsFilesOpenInTheBrowsePage)
{
    // Registered and added before addStandardPages, as a module's init would do; the standard
    // pages still take indices 0 and 1, so this page ends up at 2.
    window->registerContentView(new ModuleView(nullptr));
    auto* modulePage = new WidgetContent(window);
    modulePage->setContentLabel("Module");
    window->addContent(modulePage);

    addStandardPages(window);
    ASSERT_EQ(window->count(), 3);
    EXPECT_EQ(window->content(2), modulePage);
    EXPECT_EQ(window->currentIndex(), 0);

    auto* browse = dynamic_cast<BrowseContent*>(window->content(1));
    ASSERT_NE(browse, nullptr);
    const QString path = writeFile("thing.mod", "x");
    // Only ModuleView registered the suffix "mod", so the tab opened for thing.mod must be a
    // ModuleView.
    browse->openFile(path);
    ASSERT_EQ(browse->count(), 1);
    EXPECT_NE(dynamic_cast<ModuleView*>(browse->content(0)), nullptr);
}

namespace {

class StandardPagesOpenTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        addStandardPages(window);
        browse = dynamic_cast<BrowseContent*>(window->content(1));
        welcome = dynamic_cast<Welcome*>(window->content(0));
        ASSERT_NE(browse, nullptr);
        ASSERT_NE(welcome, nullptr);
    }
    // STRUCTURE_FIXTURE_DIR is a macro naming the folder of the sample structure files.
    static QString fixture(const char* name) { return QString(STRUCTURE_FIXTURE_DIR) + "/" + name; }
    BrowseContent* browse = nullptr;
    Welcome* welcome = nullptr;
};

} // namespace

TEST_F(StandardPagesOpenTest, StructureFilesOpenInGridsAndTextFilesInTextViews)
{
    browse->openFile(fixture("structures.sdf"));
    browse->openFile(writeFile("notes.txt", "text"));
    ASSERT_EQ(browse->count(), 2);
    EXPECT_NE(dynamic_cast<CompoundContentView*>(browse->content(0)), nullptr);
    EXPECT_NE(dynamic_cast<TextContentView*>(browse->content(1)), nullptr);
    EXPECT_TRUE(errors.isEmpty());

    // A structure file without records shows the error box and no tab.
    browse->openFile(fixture("empty.sdf"));
    EXPECT_EQ(browse->count(), 2);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(StandardPagesOpenTest, StartMenuAndRecentFilesOpenIntoTheBrowsePage)
{
    // "Open File ..." of the start menu, while the start page is current.
    chosenFile = writeFile("menu.txt", "from the menu");
    // Found by its text among all of the window's actions, so a renamed menu entry makes this
    // lookup fail.
    QAction* open = nullptr;
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == "Open File ...")
            open = action;
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_EQ(browse->count(), 1);
    // Exactly one dialog was opened, and its filter lists the text file type.
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].contains("Text Files (*.txt)"));

    // The recent file on the start page opens it again.
    window->setCurrentIndex(0);
    window->show();
    // Showing the window and flushing deferred deletions lets the history list settle before it is
    // read; with an empty user folder its one entry is the file opened from the menu.
    flushDeletes();
    const QList<FancyItem*> recent = welcome->historyList()->items();
    ASSERT_EQ(recent.size(), 1);
    // Pressing the recent item opens the file again as a second tab and switches the window to the
    // browse page.
    QTest::mousePress(recent[0]->button(), Qt::LeftButton);
    EXPECT_EQ(browse->count(), 2);
    EXPECT_EQ(window->currentIndex(), 1);
}
