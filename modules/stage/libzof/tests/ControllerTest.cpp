/*
 * Tests the generic controller. updateActions reconciles a held set with each offer under the
 * autoAdd, autoRemove and autoConnect flags and the type, category and id filters. A destroyed
 * action is forgotten without a change notice, and a widget controller mirrors its actions'
 * enabled, visible and tooltip state. A fixture of three actions wires each one's trigger channel
 * to a counting slot target, so a test can send messages both ways and tell whether a controller
 * is really connected to an action.
 */
#include <ZOF/Actions/Action.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include <ZOF/Controllers/WidgetController.h>
#include "RecordingController.h"
#include "SignalSource.h"
#include "TestApplication.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Names = std::vector<std::string>;

// One row of the reconcile table. The controller first takes initial with the default flags, then
// the inactive names are switched off, the flags and type filter are set, and offer is passed.
// held and connected are the expected results, and changed says whether exactly one change must be
// counted.
struct ReconcileCase
{
    const char* name;
    Names initial; // offered first, with the default flags
    Names inactive; // then made inactive
    bool autoAdd;
    bool autoRemove;
    bool autoConnect;
    const char* typeFilter;
    Names offer;
    Names held;
    Names connected;
    bool changed;
};

class Fixture
{
public:
    Fixture()
    {
        make("A", "T1");
        make("B", "T2");
        make("I", "T1");
    }

    // Maps names to fixture actions; at() throws on a name the fixture lacks.
    std::set<Action*> set(const Names& names)
    {
        std::set<Action*> result;
        for (const std::string& name : names)
            result.insert(actions.at(name).get());
        return result;
    }

    // Whether messages pass both ways between the controller and the action.
    bool connected(RecordingController& controller, const std::string& name)
    {
        // Sends a Trigger from the controller and checks whether the action's target counted a
        // call, then changes the action's label and checks whether the controller recorded any
        // channel.
        Action* action = actions.at(name).get();
        const int before = triggers[name]->calls;
        MessageBase trigger(Channel::Trigger);
        controller.messageSender().dispatch(trigger);
        const bool toAction = triggers[name]->calls != before;

        // Clearing the recorded channels first means any channel seen afterwards came from this
        // label change.
        controller.channels.clear();
        action->setLabel(QString::fromStdString(name));
        const bool toController = !controller.channels.empty();
        EXPECT_EQ(toAction, toController) << name;
        return toAction;
    }

    std::map<std::string, std::unique_ptr<Action>> actions;
    std::map<std::string, std::unique_ptr<SlotTarget>> triggers;

private:
    void make(const std::string& name, const char* type)
    {
        auto action = std::make_unique<Action>(QString::fromLatin1(type), nullptr);
        auto target = std::make_unique<SlotTarget>();
        // Trigger messages reaching the action call the target's onVoid slot, and the test reads
        // its calls count to see whether a trigger arrived.
        action->messageReceiver().addSlotAdapter(
            new VoidSlotAdapter, target.get(), SLOT(onVoid()), Channel::Trigger);
        actions[name] = std::move(action);
        triggers[name] = std::move(target);
    }
};

} // namespace

TEST(ControllerTest, UpdateActionsReconcilesByFlagsAndOffer)
{
    // Two rows are easy to misread: a held action that turns inactive is dropped even with
    // autoRemove off, and a type filter set after actions are held does not drop them, because
    // filters are only tested when an action is taken.
    const std::vector<ReconcileCase> cases = {
        {"empty filters take every active action", {}, {}, true, true, true, "", {"A", "B"},
            {"A", "B"}, {"A", "B"}, true},
        {"type filter", {}, {}, true, true, true, "T1", {"A", "B"}, {"A"}, {"A"}, true},
        {"an inactive offer is never taken", {}, {"I"}, true, true, true, "", {"A", "I"}, {"A"},
            {"A"}, true},
        {"a held inactive action is dropped without autoRemove", {"A", "I"}, {"I"}, true, false,
            true, "", {"A", "I"}, {"A"}, {"A"}, true},
        {"without autoRemove what is not offered stays", {"A", "B"}, {}, true, false, true, "",
            {"A"}, {"A", "B"}, {"A", "B"}, false},
        {"with autoRemove what is not offered goes", {"A", "B"}, {}, true, true, true, "", {"A"},
            {"A"}, {"A"}, true},
        {"without autoConnect taken but not connected", {}, {}, true, true, false, "", {"A"}, {"A"},
            {}, true},
        {"without autoAdd nothing is taken", {}, {}, false, true, true, "", {"A", "B"}, {}, {},
            false},
        {"without autoAdd held ones are kept", {"A"}, {}, false, true, true, "", {"A", "B"}, {"A"},
            {"A"}, false},
        {"the same offer again changes nothing", {"A", "B"}, {}, true, true, true, "", {"A", "B"},
            {"A", "B"}, {"A", "B"}, false},
        {"an empty offer empties", {"A", "B"}, {}, true, true, true, "", {}, {}, {}, true},
        {"filters are tested only when an action is taken", {"A", "B"}, {}, true, true, true, "T2",
            {"A", "B"}, {"A", "B"}, {"A", "B"}, false},
    };
    for (const ReconcileCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture fixture;
        RecordingController controller;
        // The first offer uses the default flags, before any row's flags or filter are applied.
        std::set<Action*> initial = fixture.set(c.initial);
        controller.updateActions(initial);
        for (const std::string& name : c.inactive)
            fixture.actions.at(name)->setActive(false);
        controller.setAutoAdd(c.autoAdd);
        controller.setAutoRemove(c.autoRemove);
        controller.setAutoConnect(c.autoConnect);
        controller.setActionType(QString::fromLatin1(c.typeFilter));
        const int changesBefore = controller.changes;

        std::set<Action*> offer = fixture.set(c.offer);
        controller.updateActions(offer);

        EXPECT_EQ(controller.actions(), fixture.set(c.held));
        // A changed row must add exactly one change notice; any other row must add none.
        EXPECT_EQ(controller.changes - changesBefore, c.changed ? 1 : 0);
        Names connected;
        // The map iterates names in sorted order A, B, I, which matches the order of the expected
        // lists.
        for (const auto& entry : fixture.actions)
            if (fixture.connected(controller, entry.first))
                connected.push_back(entry.first);
        EXPECT_EQ(connected, c.connected);
    }
}

TEST(ControllerTest, FiltersMatchTypeCategoryAndIdExactly)
{
    Action action(QStringLiteral("INDEX_ACTION"), QStringLiteral("DISPLAY"), nullptr);
    action.setId(QStringLiteral("GRID_LAYOUT_SIZE"));
    struct Case
    {
        const char* type;
        const char* category;
        const char* id;
        bool compatible;
    };
    // An empty filter matches anything; a filter that is set must equal the action's value
    // exactly, case included.
    const Case cases[] = {
        {"", "", "", true},
        {"INDEX_ACTION", "DISPLAY", "GRID_LAYOUT_SIZE", true},
        {"INDEX_ACTION", "", "", true},
        {"index_action", "", "", false},
        {"", "FILTER", "", false},
        {"", "", "GRID_LAYOUT_AREA", false},
    };
    for (const Case& c : cases) {
        RecordingController controller;
        controller.setActionType(QString::fromLatin1(c.type));
        controller.setActionCategory(QString::fromLatin1(c.category));
        controller.setActionId(QString::fromLatin1(c.id));
        EXPECT_EQ(controller.isCompatible(&action), c.compatible)
            << c.type << "/" << c.category << "/" << c.id;
    }
}

TEST(ControllerTest, DestructionMessageForgetsWithoutActionsChanged)
{
    RecordingController controller;
    auto* dying = new Action(QStringLiteral("T"), nullptr);
    Action staying(QStringLiteral("T"), nullptr);
    std::set<Action*> offer{dying, &staying};
    controller.updateActions(offer);
    ASSERT_EQ(controller.changes, 1);

    // Deleting the action reaches the controller, which drops it from the held set while changes
    // stays at one, so a destruction raises no change notice.
    delete dying;
    EXPECT_EQ(controller.actions(), std::set<Action*>{&staying});
    EXPECT_EQ(controller.changes, 1);
}

namespace {

class TestButton : public QPushButton, public WidgetController
{
public:
    // init_widget_controller runs in the constructor, once both bases exist; the plain controller
    // below does not call it and has no Enabled adapter.
    TestButton() { init_widget_controller(); }
};

} // namespace

TEST(ControllerTest, WidgetControllerFollowsItsActions)
{
    testApplication();
    Action one(QStringLiteral("T"), nullptr);
    Action two(QStringLiteral("T"), nullptr);
    // Ordering by address makes first the first element of the held set, and the button shows that
    // action's tooltip.
    Action* first = std::min(&one, &two);
    Action* second = std::max(&one, &two);
    first->setTooltip(QStringLiteral("first"));
    second->setTooltip(QStringLiteral("second"));
    // second is disabled before the offer, yet the button reads enabled right after it; only the
    // disable sent once the actions are connected turns the button off.
    second->setEnabled(false);

    TestButton button;
    std::set<Action*> offer{first, second};
    button.updateActions(offer);
    EXPECT_EQ(button.toolTip(), QStringLiteral("first"));
    EXPECT_TRUE(button.isEnabled());

    // Enabled and visible follow any held action.
    second->setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    second->setEnabled(true);
    EXPECT_TRUE(button.isEnabled());
    first->setVisible(false);
    EXPECT_TRUE(button.isHidden());

    // The tooltip always shows the first action's, fresh from its message.
    first->setTooltip(QStringLiteral("first, renamed"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("first, renamed"));
    second->setTooltip(QStringLiteral("second, renamed"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("first, renamed"));

    // Without actions the widget keeps its last state.
    first->setEnabled(false);
    // Emptying the held set leaves the button's last enabled state and tooltip in place.
    std::set<Action*> none;
    button.updateActions(none);
    EXPECT_TRUE(button.Controller::actions().empty());
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.toolTip(), QStringLiteral("first, renamed"));

    // A plain controller that is no widget gets no widget adapters.
    RecordingController plain;
    EXPECT_EQ(plain.messageReceiver().slotAdapter(Channel::Enabled), nullptr);
}
