#include "Adapters/MessageChannels.h"
#include "Adapters/QStringSlotAdapter.h"
#include "Contents/BrowseContent.h"
#include "Contents/ContentView.h"
#include "DockBar.h"
#include "FileOpenAction.h"
#include "PageTestFixture.h"
#include "StandardPages.h"
#include "Welcome/Welcome.h"

#include <QLabel>

namespace {

// What a module adds in its init: a prototype for the suffix "mod" and a
// page of its own.
class ModuleView : public ContentView
{
public:
    explicit ModuleView(QWidget* parent = nullptr)
        : ContentView(parent)
    {
        auto* open = new FileOpenAction(this);
        open->addFileType("mod", "Module Files");
        auto* adapter = new QStringSlotAdapter;
        open->messageReceiver().addSlotAdapter(adapter, Channel::TRIGGER);
        QObject::connect(adapter, &QStringSlotAdapter::adapter_signal, this,
                         [this](const QString& path) { setContentLabel(path); });
        addContentAction(open);
    }
    ContentView* clone(QWidget* parent) override { return new ModuleView(parent); }
};

using StandardPagesTest = PageTest;

} // namespace

TEST_F(StandardPagesTest, FrameworkAloneGivesStartAndBrowsePages)
{
    addStandardPages(window);
    ASSERT_EQ(window->count(), 2);
    EXPECT_NE(dynamic_cast<Welcome*>(window->content(0)), nullptr);
    EXPECT_NE(dynamic_cast<BrowseContent*>(window->content(1)), nullptr);
    EXPECT_EQ(window->currentIndex(), 0);
    EXPECT_TRUE(ZOF::dockBar()->isHidden());
    EXPECT_GE(window->contentViewSet().size(), 1u);
}

TEST_F(StandardPagesTest, ModulePageComesThirdAndItsFilesOpenInTheBrowsePage)
{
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
    browse->openFile(path);
    ASSERT_EQ(browse->count(), 1);
    EXPECT_NE(dynamic_cast<ModuleView*>(browse->content(0)), nullptr);
}
