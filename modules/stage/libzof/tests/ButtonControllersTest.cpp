/*
 * Checks that controller widgets bind to actions of their type and pass messages both ways.
 * Actions and controllers are both handed to a WidgetContent, which the fixture makes fresh for
 * each test and destroys in TearDown. A bound controller follows its action's enabled and visible
 * state and forwards user input as messages. SlotTarget objects listen on numbered channels of an
 * action's message receiver and count or keep what arrives. The last test connects each widget
 * kind directly to a free-standing action, with no content at all.
 */
#include "WindowFixture.h"
#include "SignalSource.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include "Adapters/IntRefSlotAdapter.h"
#include "Adapters/IntSlotAdapter.h"
#include "Adapters/QStringListRefSlotAdapter.h"
#include "Adapters/QStringSlotAdapter.h"
#include "Adapters/UIntSlotAdapter.h"
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include <ZOF/Contents/FileOpenPushButtonController.h>
#include <ZOF/Contents/WidgetContent.h>
#include "Controllers/ComboBoxController.h"
#include <ZOF/Controllers/IndexNavigationController.h>
#include "Controllers/LineEditController.h"
#include "Controllers/MenuItemController.h"
#include <ZOF/Controllers/PushButtonController.h>
#include "Controllers/PushButtonMenuController.h"
#include "Controllers/RecordSelectionController.h"
#include <ZOF/Controllers/ScrollBarController.h>
#include "Controllers/SliderController.h"
#include "Controllers/SpinBoxController.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <functional>
#include <utility>

namespace {

// Makes an action of the given type with no parent, sets the label only when one is given, and
// registers it with the content so that controllers of the same type can find it.
Action* makeAction(Content& owner, const char* type, const QString& label = QString())
{
    auto* action = new Action(QString::fromLatin1(type), nullptr);
    if (!label.isEmpty())
        action->setLabel(label);
    owner.addContentAction(action);
    return action;
}

class ButtonControllerTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        content = std::make_unique<WidgetContent>();
    }
    // The content is reset before the window fixture's own teardown runs.
    void TearDown() override
    {
        content.reset();
        WindowTest::TearDown();
    }
    std::unique_ptr<WidgetContent> content;
};

} // namespace

// The action is added after the button's type is set and before the button joins the content, and
// a click then reaches the target once. Disabling the action disables the button. setZOFIcon sets
// both the icon and a 16 by 12 icon size.
TEST_F(ButtonControllerTest, PushButtonTriggersItsActions)
{
    WidgetContent& owner = *content;
    auto* button = new PushButtonController(&owner);
    button->setActionType(QStringLiteral("SELECT_ALL"));
    Action* action = makeAction(owner, "SELECT_ALL");
    SlotTarget target;
    // The void adapter listens on channel 1 and counts each trigger in target.calls.
    action->messageReceiver().addSlotAdapter(new VoidSlotAdapter, &target, SLOT(onVoid()), 1);
    owner.addContentController(button);
    button->click();
    EXPECT_EQ(target.calls, 1);
    action->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    button->setZOFIcon(QStringLiteral("zof|select_all.svg"), 16, 12);
    EXPECT_EQ(button->iconSize(), QSize(16, 12));
    EXPECT_FALSE(button->icon().isNull());
    owner.eraseContentController(button);
}

// Each menu item gets the next free bit: a is 1, b is 2 and c is 4. An action added to the menu by
// hand takes no bit, so d still gets 8 and sits at index 4 of the menu.
TEST_F(ButtonControllerTest, MenuButtonItemsCarryOneBitEach)
{
    WidgetContent& owner = *content;
    PushButtonMenuController button(nullptr);
    EXPECT_EQ(button.addMenuItem(QStringLiteral("a"), QIcon()), 1u);
    EXPECT_EQ(button.addMenuItem(QStringLiteral("b"), QIcon()), 2u);
    EXPECT_EQ(button.addMenuItem(QStringLiteral("c"), QIcon()), 4u);
    QAction* foreign = button.buttonMenu()->addAction(QStringLiteral("foreign"));
    EXPECT_EQ(button.addMenuItem(QStringLiteral("d"), QIcon()), 8u);

    Action* action = makeAction(owner, "SPLIT_TAB_ACTION");
    SlotTarget target;
    action->messageReceiver().addSlotAdapter(new UIntSlotAdapter, &target, SLOT(onUInt(uint)), 1);
    owner.addContentController(&button);

    // Masks arrive from the action: 2 shows, 1 enables.
    action->setData(5u, 2);
    const QList<QAction*> items = button.buttonMenu()->actions();
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_FALSE(items[1]->isVisible());
    EXPECT_TRUE(items[2]->isVisible());
    EXPECT_TRUE(foreign->isVisible());
    action->setData(0u, 1);
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_TRUE(foreign->isEnabled());

    // Triggering d sends its bit, 8, to the target; the foreign item sends nothing.
    items[4]->trigger(); // "d"
    EXPECT_EQ(target.last, QVariant(8u));
    target.calls = 0;
    foreign->trigger();
    EXPECT_EQ(target.calls, 0);

    // Ids are 32 bits wide: the 33rd item gets 0.
    for (int i = 4; i < 32; ++i)
        button.addMenuItem(QString::number(i), QIcon());
    // Items a to d plus the 28 numbered ones use all 32 bits, so the 33rd item gets 0. A mask of
    // all ones cannot show it, because 0 has no bit set, yet triggering it still sends 0.
    EXPECT_EQ(button.addMenuItem(QStringLiteral("33rd"), QIcon()), 0u);
    QAction* last = button.buttonMenu()->actions().last();
    button.show_menu_items(0xffffffffu);
    EXPECT_FALSE(last->isVisible());
    last->trigger();
    EXPECT_EQ(target.last, QVariant(0u));
    owner.eraseContentController(&button);
}

// With no matching action, the menu holds one entry that reads Save and is visible but disabled.
// Each added SAVE_ACTION then gets its own entry with its action's label. The entries follow the
// order of the action pointers, which is why the expected list depends on one < two.
TEST_F(ButtonControllerTest, MenuItemControllerShowsHeldActionsAndForgetsDyingOnes)
{
    WidgetContent& owner = *content;
    QMenu menu;
    auto* controller = new MenuItemController(&menu);
    controller->setActionType(QString::fromLatin1(ActionType::SAVE_ACTION));
    owner.addContentController(controller);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Save"));
    EXPECT_FALSE(menu.actions()[0]->isEnabled());
    EXPECT_TRUE(menu.actions()[0]->isVisible());

    Action* one = makeAction(owner, "SAVE_ACTION", QStringLiteral("Save Names"));
    Action* two = makeAction(owner, "SAVE_ACTION", QStringLiteral("Save Structures"));
    SlotTarget first, second;
    one->messageReceiver().addSlotAdapter(new VoidSlotAdapter, &first, SLOT(onVoid()), 1);
    two->messageReceiver().addSlotAdapter(new VoidSlotAdapter, &second, SLOT(onVoid()), 1);

    QStringList texts;
    for (QAction* a : menu.actions())
        if (a->isVisible())
            texts << a->text();
    EXPECT_EQ(texts,
        one < two ? QStringList({"Save Names", "Save Structures"})
                  : QStringList({"Save Structures", "Save Names"}));
    // Each entry triggers only its own action and follows that action's enabled state.
    controller->entry(two)->trigger();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);

    one->setEnabled(false);
    EXPECT_FALSE(controller->entry(one)->isEnabled());
    EXPECT_TRUE(controller->entry(two)->isEnabled());

    // A dying action takes its entry with it at once.
    QPointer<QAction> gone = controller->entry(two);
    // Right after the delete, the controller neither finds the entry nor holds the action, and the
    // menu no longer lists the entry. The QAction itself goes only once deferred deletes are
    // processed, as the QPointer shows.
    delete two;
    EXPECT_EQ(controller->entry(two), nullptr);
    EXPECT_EQ(controller->Controller::actions().count(two), 0u);
    EXPECT_FALSE(menu.actions().contains(gone.data()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    owner.eraseContentController(controller);
}

// The box joins the content before the action arrives. It then asks the action for its current
// index on channel 2 and its list on channel 3, so it shows the third string, index 2. Filling
// itself this way sends no choice on channel 1.
TEST_F(ButtonControllerTest, ComboBoxAsksItsActionAndFollowsItsMessages)
{
    WidgetContent& owner = *content;
    ComboBoxController box(nullptr);
    owner.addContentController(&box);
    EXPECT_EQ(box.count(), 0);

    Action* choice = new Action(QString::fromLatin1(ActionType::CHOISE_STRINGLIST_ACTION), nullptr);
    SlotTarget answers;
    answers.intAnswer = 2;
    answers.listAnswer = QStringList{"Cells Fixed", "Cell Density", "Cell Area"};
    choice->messageReceiver().addSlotAdapter(
        new IntRefSlotAdapter, &answers, SLOT(answerInt(int&)), 2);
    choice->messageReceiver().addSlotAdapter(
        new QStringListRefSlotAdapter, &answers, SLOT(answerStringList(QStringList&)), 3);
    SlotTarget chosen;
    choice->messageReceiver().addSlotAdapter(new IntSlotAdapter, &chosen, SLOT(onInt(int)), 1);
    owner.addContentAction(choice);
    EXPECT_EQ(box.currentText(), QStringLiteral("Cell Area"));
    EXPECT_EQ(chosen.calls, 0);

    // Later messages on channels 2 and 3 move the current index or replace the items. An empty
    // list empties the box, and neither change sends a choice.
    choice->setData(0, 2);
    EXPECT_EQ(box.currentIndex(), 0);
    choice->setData(QStringList(), 3);
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(chosen.calls, 0);
    owner.eraseContentController(&box);
}

// Typed text is sent on channel 1 only once it is four characters long: "ben" sends nothing, and
// the z makes "benz", which is sent. Text set by the program is not sent.
TEST_F(ButtonControllerTest, LineEditSendsUserTextFromTheFourthCharacter)
{
    WidgetContent& owner = *content;
    LineEditController edit(nullptr);
    edit.setActionType(QStringLiteral("SELECT_PATTERN"));
    Action* action = makeAction(owner, "SELECT_PATTERN");
    SlotTarget target;
    action->messageReceiver().addSlotAdapter(
        new QStringSlotAdapter, &target, SLOT(onString(QString)), 1);
    owner.addContentController(&edit);

    QTest::keyClicks(&edit, QStringLiteral("ben"));
    EXPECT_EQ(target.calls, 0);
    QTest::keyClicks(&edit, QStringLiteral("z"));
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(target.last, QVariant(QStringLiteral("benz")));
    edit.setText(QStringLiteral("set by the program"));
    EXPECT_EQ(target.calls, 1);
    owner.eraseContentController(&edit);
}

// The bar holds two of the three actions. Of the four widgets checked, only selectNone is shown,
// and its click reaches the target of the SELECT_NONE action.
TEST_F(ButtonControllerTest, RecordSelectionShowsOnlyTheWidgetsOfHeldKinds)
{
    WidgetContent& owner = *content;
    RecordSelectionController bar(nullptr);
    Action* none = makeAction(owner, "SELECT_NONE");
    makeAction(owner, "SELECT_TEXT");
    makeAction(owner, "SAVE_ACTION");
    SlotTarget target;
    none->messageReceiver().addSlotAdapter(new VoidSlotAdapter, &target, SLOT(onVoid()), 1);
    owner.addContentController(&bar);
    EXPECT_EQ(bar.Controller::actions().size(), 2u);
    EXPECT_TRUE(bar.selectAll()->isHidden());
    EXPECT_FALSE(bar.selectNone()->isHidden());
    EXPECT_TRUE(bar.selectInvert()->isHidden());
    EXPECT_TRUE(bar.pattern()->isHidden());
    bar.selectNone()->click();
    EXPECT_EQ(target.calls, 1);
    owner.eraseContentController(&bar);
}

// Every controller widget is enabled, disabled, shown and hidden by the
// actions it is connected to.
TEST_F(ButtonControllerTest, ControllerWidgetsFollowTheirActionsEnabledAndVisible)
{
    using Made = std::pair<QWidget*, Controller*>;
    // Each factory returns the same object twice: once as the widget to show and once as the
    // controller to connect.
    const std::vector<std::pair<const char*, std::function<Made()>>> kinds = {
        {"combo box",
            [] {
                auto* c = new ComboBoxController(nullptr);
                return Made(c, c);
            }},
        {"index navigation",
            [] {
                auto* c = new IndexNavigationController(nullptr);
                return Made(c, c);
            }},
        {"line edit",
            [] {
                auto* c = new LineEditController(nullptr);
                return Made(c, c);
            }},
        {"menu button",
            [] {
                auto* c = new PushButtonMenuController(nullptr);
                return Made(c, c);
            }},
        {"scroll bar",
            [] {
                auto* c = new ScrollBarController(nullptr);
                return Made(c, c);
            }},
        {"slider",
            [] {
                auto* c = new SliderController(nullptr);
                return Made(c, c);
            }},
        {"spin box",
            [] {
                auto* c = new SpinBoxController(nullptr);
                return Made(c, c);
            }},
        {"file open button",
            [] {
                auto* c = new FileOpenPushButtonController(nullptr);
                return Made(c, c);
            }},
        {"push button",
            [] {
                auto* c = new PushButtonController(nullptr);
                return Made(c, c);
            }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.first);
        const Made made = kind.second();
        // The unique_ptr owns the widget for this pass, while the action lives on the stack.
        std::unique_ptr<QWidget> widget(made.first);
        Action action(QStringLiteral("ANY"), nullptr);
        // Connecting straight to a free-standing action, without any content, is enough for the
        // widget to follow it.
        made.second->connect(&action);
        // The widget is shown first, so isHidden reflects only what the action sets.
        widget->show();
        action.setEnabled(false);
        EXPECT_FALSE(widget->isEnabled());
        action.setEnabled(true);
        EXPECT_TRUE(widget->isEnabled());
        action.setVisible(false);
        EXPECT_TRUE(widget->isHidden());
        action.setVisible(true);
        EXPECT_FALSE(widget->isHidden());
        // Locals are destroyed in reverse order, so action goes before the widget; disconnecting
        // first leaves the controller without that action before it is destroyed.
        made.second->disconnect(&action);
    }
}
