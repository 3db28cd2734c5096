/*
 * Tests the docks that turn offered actions into widgets. A display or filter dock holds every
 * action of its category, wraps a slider for each index action and a combo box for each choice
 * action in a WidgetProxyController, and lays the proxies out in a scroll area in held-set order.
 * Erasing or destroying an action drops its proxy entry at once, while the widget goes only when
 * deferred deletions run. Other tests check that a proxy forwards filters, offers, compatibility
 * and connections to the controller it wraps, and how the directory dock sets up its file system
 * view.
 */
#include <ZOF/Actions/Action.h>
#include <ZOF/Contents/Content.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include "Controllers/ComboBoxController.h"
#include "Controllers/SliderController.h"
#include "Docks/ControllerDock.h"
#include "Docks/DirDock.h"
#include "Docks/DisplayDock.h"
#include "Docks/FilterDock.h"
#include "Docks/WidgetProxyController.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileSystemModel>
#include <QScrollArea>
#include <QTreeView>

#include <memory>
#include <set>
#include <vector>

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// Builds an action with no Qt parent and the given type, category and id.
Action* makeAction(const char* type, const char* category, const QString& id)
{
    auto* action = new Action(latin(type), latin(category), nullptr);
    action->setId(id);
    return action;
}

// Widgets scheduled for deferred deletion stay in the layout until their DeferredDelete events are
// sent; this flushes those events so the counts show the change.
void runDeferredDeletes()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The wrapped controllers shown by a dock, top to bottom.
std::vector<Controller*> shown(ControllerDock& dock)
{
    std::vector<Controller*> out;
    // Finds the scroll area by object name and walks the layout of its inner widget; items that
    // are not proxies, including ones without a widget, are skipped.
    auto* layout = dock.findChild<QScrollArea*>("ControllerDockScroller")->widget()->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto* proxy = qobject_cast<WidgetProxyController*>(layout->itemAt(i)->widget()))
            out.push_back(proxy->target());
    return out;
}

using ControllerDockTest = WindowTest;

} // namespace

TEST_F(ControllerDockTest, DisplayDockShowsOneWidgetPerIndexAndChoiceAction)
{
    Action* size = makeAction(ActionType::INDEX_ACTION, ActionCategory::DISPLAY, "SIZE");
    Action* density = makeAction(ActionType::INDEX_ACTION, ActionCategory::DISPLAY, "DENSITY");
    Action* type =
        makeAction(ActionType::CHOISE_STRINGLIST_ACTION, ActionCategory::DISPLAY, "TYPE");
    Action* other = makeAction(ActionType::SAVE_ACTION, ActionCategory::DISPLAY, "SAVE");
    Action* filter = makeAction(ActionType::INDEX_ACTION, ActionCategory::FILTER, "THRESHOLD");
    for (Action* a : {size, density, type, other, filter})
        window->addContentAction(a);
    // Opened once the actions exist, the dock gets them in one offer.
    DisplayDock dock;
    EXPECT_EQ(dock.dockName(), "Display");
    EXPECT_EQ(dock.dockId(), "DISPLAY");

    // Held set's order is address order, and so is the column's.
    std::vector<Action*> expected;
    // expected follows the dock's held set, which is ordered by pointer, minus the save action,
    // which is held for its category but gets no widget.
    for (Action* a : dock.Controller::actions())
        if (a != other)
            expected.push_back(a);
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(dock.Controller::actions().size(), 4u); // the dock holds the whole category
    const std::vector<Controller*> widgets = shown(dock);
    ASSERT_EQ(widgets.size(), 3u);
    int sliders = 0, combos = 0;
    for (size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(i);
        // Each wrapped controller holds exactly its own action.
        EXPECT_EQ(widgets[i]->actions(), std::set<Action*>{expected[i]});
        if (auto* slider = dynamic_cast<SliderController*>(widgets[i])) {
            ++sliders;
            EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        }
        if (dynamic_cast<ComboBoxController*>(widgets[i]))
            ++combos;
    }
    EXPECT_EQ(sliders, 2);
    EXPECT_EQ(combos, 1);

    // The wrapped controllers listen to their actions.
    size->setData(40, IndexChannel::Maximum);
    size->setData(12, IndexChannel::Current);
    type->setData(QStringList{"Grid", "List"}, ChoiceChannel::Choices);
    auto* sizeSlider = dynamic_cast<SliderController*>(dock.proxies().at(size)->target());
    auto* typeCombo = dynamic_cast<ComboBoxController*>(dock.proxies().at(type)->target());
    ASSERT_TRUE(sizeSlider && typeCombo);
    EXPECT_EQ(sizeSlider->maximum(), 40);
    EXPECT_EQ(sizeSlider->value(), 12);
    EXPECT_EQ(typeCombo->count(), 2);

    // No longer offered: its widget goes.
    window->eraseContentAction(density);
    // The map entry leaves at once, but the widget stays in the layout until deferred deletes run.
    EXPECT_EQ(dock.proxies().count(density), 0u);
    runDeferredDeletes();
    EXPECT_EQ(shown(dock).size(), 2u);
    EXPECT_EQ(dock.findChildren<SliderController*>().size(), 1);
}

TEST_F(ControllerDockTest, DestroyedActionLosesItsWidgetAtOnce)
{
    FilterDock dock;
    EXPECT_EQ(dock.dockName(), "Filter");
    EXPECT_EQ(dock.dockId(), "FILTER");
    // A page of the window owns the actions; the window gathers them when
    // the page becomes active.
    Content page;
    window->addChildContent(page);
    // Both actions are in the filter category, so the filter dock takes them once the page's
    // activation offers them to the window.
    Action keep(latin(ActionType::INDEX_ACTION), latin(ActionCategory::FILTER), nullptr);
    keep.setId("KEEP");
    page.addContentAction(&keep);
    {
        // gone lives only in this block, so its destructor runs while the page and the dock still
        // hold it.
        Action gone(latin(ActionType::INDEX_ACTION), latin(ActionCategory::FILTER), nullptr);
        gone.setId("GONE");
        page.addContentAction(&gone);
        page.activateContent();
        // Both filter index actions have proxies once the page is active.
        ASSERT_EQ(dock.proxies().size(), 2u);
    }
    // Channel -2 drops the entry without waiting for the next offer.
    ASSERT_EQ(dock.proxies().size(), 1u);
    EXPECT_EQ(dock.proxies().begin()->first, &keep);
    runDeferredDeletes();
    EXPECT_EQ(shown(dock).size(), 1u);
    EXPECT_EQ(dock.findChildren<SliderController*>().size(), 1);
    // The page still lists the dead action; it leaves the tree unread.
    window->removeChildContent(page);
}

TEST_F(ControllerDockTest, ProxyAnswersAsItsWrappedController)
{
    // The slider starts with no parent and with the id filter SIZE; the proxy takes it as a child
    // widget.
    auto* slider = new SliderController(nullptr);
    slider->setActionId("SIZE");
    WidgetProxyController proxy(slider, nullptr);
    EXPECT_EQ(proxy.target(), slider);
    EXPECT_EQ(slider->parentWidget(), &proxy);
    std::vector<std::unique_ptr<Action>> actions;
    // Eight actions, one for every mix of two types, two categories and two ids, so compatibility
    // is compared across all combinations.
    for (const char* type : {ActionType::INDEX_ACTION, ActionType::SAVE_ACTION})
        for (const char* category : {ActionCategory::DISPLAY, ActionCategory::FILTER})
            for (const char* id : {"SIZE", "AREA"}) {
                actions.push_back(std::make_unique<Action>(latin(type), latin(category), nullptr));
                actions.back()->setId(latin(id));
            }
    for (const auto& a : actions)
        EXPECT_EQ(proxy.isCompatible(a.get()), slider->isCompatible(a.get()))
            << a->type().toStdString() << " " << a->id().toStdString();

    // Filters and offers go to the wrapped controller; the proxy's own
    // part holds nothing.
    proxy.setActionCategory(latin(ActionCategory::FILTER));
    EXPECT_EQ(slider->actionCategory(), latin(ActionCategory::FILTER));
    std::set<Action*> offered;
    for (const auto& a : actions)
        offered.insert(a.get());
    // Of the eight, only one passes the slider's filters once FILTER is set, and it lands in the
    // slider's set; proxy.actions() returns that very set by reference.
    proxy.updateActions(offered);
    ASSERT_EQ(slider->Controller::actions().size(), 1u);
    EXPECT_EQ(&proxy.actions(), &slider->Controller::actions());
    EXPECT_TRUE(proxy.Controller::actions().empty());

    // connect() joins the wrapped controller's hub, not the proxy's.
    Action* held = *slider->Controller::actions().begin();
    // Disconnecting through the proxy keeps the maximum update from reaching the slider, and
    // connecting through the proxy restores it.
    proxy.disconnect(held);
    held->setData(30, IndexChannel::Maximum);
    EXPECT_NE(slider->maximum(), 30);
    proxy.connect(held);
    held->setData(30, IndexChannel::Maximum);
    EXPECT_EQ(slider->maximum(), 30);
    std::set<Action*> none;
    // Emptying the offer leaves nothing held when the actions vector, destroyed before the proxy
    // and the slider, frees the actions.
    proxy.updateActions(none);
}

TEST_F(ControllerDockTest, DirDockListsTheFileSystemFromItsRootAtHome)
{
    DirDock dock;
    EXPECT_EQ(dock.dockName(), "Directory");
    EXPECT_EQ(dock.dockId(), "DIR");
    QFileSystemModel* model = dock.fileSystemModel();
    QTreeView* view = dock.treeView();
    // The model is rooted at the file system root, the invalid root index shows every top-level
    // entry, and the current index starts at the home directory.
    EXPECT_EQ(model->rootPath(), QDir::rootPath());
    EXPECT_EQ(view->model(), model);
    EXPECT_FALSE(view->rootIndex().isValid()); // every top-level entry
    EXPECT_EQ(model->filePath(view->currentIndex()), QDir::homePath());
    EXPECT_EQ(view->dragDropMode(), QAbstractItemView::DragOnly);
    EXPECT_TRUE(view->isSortingEnabled());
    EXPECT_TRUE(view->uniformRowHeights());
    EXPECT_EQ(view->frameStyle(), 0);
}
