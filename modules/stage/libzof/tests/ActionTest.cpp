/*
 * Unit tests of Action. They cover its defaults, cached setters and the standard channels those
 * setters use, adapters that answer in place of the cache, the order of announcing and caching,
 * what clone keeps, how connected controllers learn of a dying action, ordering by label, and that
 * a trigger reaches only the receiving action. The helper controller and slot targets record what
 * arrives and hold the answers they give, so the tests check recorded values and counts.
 */
#include <ZOF/Actions/Action.h>
#include "Actions/ActionLabelComp.h"
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/QStringRefSlotAdapter.h"
#include "Adapters/BoolRefSlotAdapter.h"
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include "Actions/CreateControllerAction.h"
#include "RecordingController.h"
#include "QtPrinters.h"
#include "SignalSource.h"

#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(ActionTest, NewActionIsEnabledVisibleActiveAndUnlabelled)
{
    Action action(QStringLiteral("SAVE_ACTION"), nullptr);
    EXPECT_EQ(action.type(), QStringLiteral("SAVE_ACTION"));
    EXPECT_TRUE(action.category().isEmpty());
    EXPECT_TRUE(action.id().isEmpty());
    EXPECT_TRUE(action.isEnabled());
    EXPECT_TRUE(action.isVisible());
    EXPECT_TRUE(action.isActive());
    EXPECT_EQ(action.scope(), Action::ScopeActivePath);
    // The scope is also checked against its raw value, which pins the enum's number.
    EXPECT_EQ(static_cast<quint32>(action.scope()), 0x80000000u);
    EXPECT_TRUE(action.label().isEmpty());
    EXPECT_TRUE(action.icon().isEmpty());
    EXPECT_TRUE(action.tooltip().isEmpty());

    // The three-argument constructor sets the category; the two-argument one leaves it empty.
    Action withCategory(QStringLiteral("FILE_OPEN_ACTION"), QStringLiteral("CSRML"), nullptr);
    EXPECT_EQ(withCategory.category(), QStringLiteral("CSRML"));
}

TEST(ActionTest, SettersCacheWhatTheGettersReturn)
{
    Action action(QStringLiteral("T"), nullptr);
    action.setLabel(QStringLiteral("Save"));
    action.setIcon(QStringLiteral("zof|tab_plus.svg"));
    action.setTooltip(QStringLiteral("Save the structures"));
    action.setEnabled(false);
    action.setVisible(false);
    EXPECT_EQ(action.label(), QStringLiteral("Save"));
    EXPECT_EQ(action.icon(), QStringLiteral("zof|tab_plus.svg"));
    EXPECT_EQ(action.tooltip(), QStringLiteral("Save the structures"));
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(action.isVisible());

    // A value of another type on a standard channel replaces the cache.
    action.setData<int>(1, Channel::Enabled);
    // An int 1 on the enabled channel replaces the cached bool, so isEnabled reports false even
    // though the stored value is nonzero.
    EXPECT_FALSE(action.isEnabled());
    action.setData<bool>(true, Channel::Enabled);
    EXPECT_TRUE(action.isEnabled());
}

TEST(ActionTest, AnsweringAdapterOverridesTheCache)
{
    Action action(QStringLiteral("T"), nullptr);
    action.setLabel(QStringLiteral("cached"));
    SlotTarget target;
    target.stringAnswer = QStringLiteral("computed");
    target.boolAnswer = false;
    // Adapters on the label and enabled channels answer through the target, so label and isEnabled
    // return the target's values instead of the cache. The tooltip has no adapter and still reads
    // its empty cache.
    action.messageReceiver().addSlotAdapter(
        new QStringRefSlotAdapter, &target, SLOT(answerString(QString&)), Channel::Label);
    action.messageReceiver().addSlotAdapter(
        new BoolRefSlotAdapter, &target, SLOT(answerBool(bool&)), Channel::Enabled);
    EXPECT_EQ(action.label(), QStringLiteral("computed"));
    EXPECT_FALSE(action.isEnabled());
    EXPECT_TRUE(action.tooltip().isEmpty());
}

TEST(ActionTest, SetterAnnouncesBeforeCaching)
{
    Action action(QStringLiteral("T"), nullptr);
    RecordingController controller;
    controller.connect(&action);
    action.setTooltip(QStringLiteral("old"));
    action.setTooltip(QStringLiteral("new"));
    EXPECT_EQ(controller.tooltipMessages, (QStringList{"old", "new"}));
    // Each setter announces before it caches. At the first call the controller sees an empty
    // tooltip, and at the second it sees old while receiving new.
    EXPECT_EQ(controller.tooltipsSeen, (QStringList{"", "old"}));
    EXPECT_EQ(action.tooltip(), QStringLiteral("new"));
}

TEST(ActionTest, CloneKeepsOnlyTheType)
{
    QObject parent;
    Action action(QStringLiteral("WELCOME_ACTION"), QStringLiteral("EXAMPLE"), nullptr);
    action.setId(QStringLiteral("ID"));
    action.setScope(Action::ScopeGlobal);
    action.setActive(false);
    action.setEnabled(false);
    action.setLabel(QStringLiteral("label"));

    // clone carries over only the type and the given parent; category, id, scope, activity,
    // enabled state and label go back to their defaults.
    Action* copy = action.clone(&parent);
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_EQ(copy->type(), QStringLiteral("WELCOME_ACTION"));
    EXPECT_TRUE(copy->category().isEmpty());
    EXPECT_TRUE(copy->id().isEmpty());
    EXPECT_EQ(copy->scope(), Action::ScopeActivePath);
    EXPECT_TRUE(copy->isActive());
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(copy->isVisible());
    EXPECT_TRUE(copy->label().isEmpty());

    CreateControllerAction creator(QStringLiteral("CREATE"), nullptr);
    // The subclass clone keeps its own class but not the controller list, while the original keeps
    // its single entry, even though that entry is null.
    creator.addController(nullptr);
    Action* creatorCopy = creator.clone(nullptr);
    ASSERT_NE(dynamic_cast<CreateControllerAction*>(creatorCopy), nullptr);
    EXPECT_TRUE(static_cast<CreateControllerAction*>(creatorCopy)->queryControllers().empty());
    EXPECT_EQ(creator.queryControllers().size(), 1u);
    delete creatorCopy;
}

TEST(ActionTest, DyingActionIsForgottenByEveryConnectedController)
{
    RecordingController first;
    RecordingController second;
    RecordingController bystander;
    auto* action = new Action(QStringLiteral("DOOMED"), nullptr);
    // Only first and second are offered the action; the bystander never is, so it must record
    // nothing on any channel.
    std::set<Action*> offer{action};
    first.updateActions(offer);
    second.updateActions(offer);
    const int changesBefore = first.changes;

    delete action;
    // Both heard of it while the action was still whole.
    EXPECT_EQ(first.dyingTypes, QStringList{"DOOMED"});
    EXPECT_EQ(second.dyingTypes, QStringList{"DOOMED"});
    EXPECT_TRUE(first.actions().empty());
    EXPECT_TRUE(second.actions().empty());
    // Dropping the dying action does not count as a change on the controller.
    EXPECT_EQ(first.changes, changesBefore);
    EXPECT_TRUE(bystander.channels.empty());
}

TEST(ActionTest, LabelOrderedSetKeepsTheFirstOfEqualLabels)
{
    Action b(QStringLiteral("T"), nullptr);
    Action a1(QStringLiteral("T"), nullptr);
    Action a2(QStringLiteral("T"), nullptr);
    Action lower(QStringLiteral("T"), nullptr);
    b.setLabel(QStringLiteral("B"));
    a1.setLabel(QStringLiteral("A"));
    a2.setLabel(QStringLiteral("A"));
    lower.setLabel(QStringLiteral("a"));
    // ActionLabelComp compares labels only, so the set treats equal labels as one element and
    // keeps the one inserted first: a2 is dropped, leaving 3 of 4.
    std::set<Action*, ActionLabelComp> sorted;
    sorted.insert(&b);
    sorted.insert(&a1);
    sorted.insert(&a2);
    sorted.insert(&lower);
    ASSERT_EQ(sorted.size(), 3u);
    auto it = sorted.begin();
    EXPECT_EQ(*it++, &a1);
    EXPECT_EQ(*it++, &b);
    EXPECT_EQ(*it++, &lower); // case-sensitive: 'a' sorts after 'B'
}

TEST(ActionTest, SetActiveSendsNothing)
{
    Action action(QStringLiteral("T"), nullptr);
    RecordingController controller;
    std::set<Action*> offer{&action};
    controller.updateActions(offer);
    // Clearing removes what updateActions recorded, so only messages sent after this point count.
    controller.channels.clear();

    // Deactivating sends no message; the controller keeps holding the action until the next
    // updateActions call drops it.
    action.setActive(false);
    EXPECT_TRUE(controller.channels.empty());
    EXPECT_TRUE(controller.holds(&action));
    controller.updateActions(offer);
    EXPECT_FALSE(controller.holds(&action));
}

TEST(ActionTest, ReceiveTriggersOnlyThisAction)
{
    Action action(QStringLiteral("T"), nullptr);
    Action other(QStringLiteral("T"), nullptr);
    SlotTarget target;
    SlotTarget otherTarget;
    // Both actions listen on channel 1 with separate targets. Delivering the trigger to one action
    // calls only its target, and receive leaves the message's origin null.
    action.messageReceiver().addSlotAdapter(new VoidSlotAdapter, &target, SLOT(onVoid()), 1);
    other.messageReceiver().addSlotAdapter(new VoidSlotAdapter, &otherTarget, SLOT(onVoid()), 1);
    MessageBase trigger(Channel::Trigger);
    action.receive(trigger);
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(otherTarget.calls, 0);
    EXPECT_EQ(trigger.origin, nullptr);
}
