/*
 * Checks the content tree: each content's id comes from its address, activating a child gathers
 * its actions into its ancestors by scope, and controllers attached to a content hold that
 * gathered set, or only the content's own actions when local. Adding, moving, removing or
 * destroying children, actions and controllers must keep both sides of each link in step. Plain
 * contents live on the stack and the test frees their actions. Widget contents run with a test
 * application and a window, adopt unparented actions as Qt children, emit child signals in a fixed
 * order and pick a style sheet from their top and frame flags.
 */
#include <ZOF/Actions/Action.h>
#include <ZOF/Contents/Content.h>
#include <ZOF/Contents/WidgetContent.h>
#include "RecordingController.h"
#include "TestApplication.h"
#include <ZOF/Window/ZOF.h>

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Creates an action with no Qt parent, so the caller must free it, and registers it as the owner's
// own action. The scope is cast from a raw number so a test can also pass a value such as 0x1
// beside the named scopes.
Action* makeAction(Content& owner, const char* type, quint32 scope)
{
    auto* action = new Action(QString::fromLatin1(type), nullptr);
    action->setScope(static_cast<Action::Scope>(scope));
    owner.addContentAction(action);
    return action;
}

// Plain contents own no Qt object: their actions are deleted here.
struct PlainTree
{
    Content parent;
    Content x;
    Content y;
    // Members are destroyed after the destructor body and in reverse order, so owned frees the
    // actions before y, x and parent go.
    std::vector<std::unique_ptr<Action>> owned;

    Action* add(Content& owner, const char* type, quint32 scope)
    {
        Action* action = makeAction(owner, type, scope);
        owned.emplace_back(action);
        return action;
    }

    // Detaches each child still under parent while all three contents are alive; the check skips a
    // child a test never added or has moved elsewhere.
    ~PlainTree()
    {
        for (Content* child : {&x, &y})
            if (child->parentContent() == &parent)
                parent.removeChildContent(*child);
    }
};

} // namespace

TEST(ContentTest, IdsAreTheAddressInLowerCaseHex)
{
    // Every content stays alive in the vector until the end, so no address is reused and the
    // twenty ids must all differ.
    std::vector<std::unique_ptr<Content>> contents;
    std::set<QString> ids;
    for (int i = 0; i < 20; ++i) {
        contents.push_back(std::make_unique<Content>());
        Content* content = contents.back().get();
        // The address written by the C library, independently of the code's Qt.
        char address[32];
        // "%" PRIxPTR prints the address in lowercase hex with no prefix and no padding, and the
        // id must match that text exactly.
        std::snprintf(
            address, sizeof address, "%" PRIxPTR, reinterpret_cast<std::uintptr_t>(content));
        const QString expected = QStringLiteral("Content_") + QString::fromLatin1(address);
        EXPECT_EQ(content->contentId(), expected);
        // mid(8) skips the eight characters of "Content_", leaving only the hex digits.
        const QString hex = content->contentId().mid(8);
        EXPECT_EQ(hex, hex.toLower());
        // Without zero padding the hex of a non-null address cannot start with 0.
        EXPECT_FALSE(hex.startsWith(QLatin1Char('0')));
        ids.insert(content->contentId());
    }
    EXPECT_EQ(ids.size(), contents.size());

    // A fresh content starts inactive and parentless, with an empty label and icon.
    Content fresh;
    EXPECT_FALSE(fresh.isActive());
    EXPECT_FALSE(fresh.hasParentContent());
    EXPECT_TRUE(fresh.contentLabel().isEmpty());
    EXPECT_TRUE(fresh.contentIcon().isEmpty());
}

TEST(ContentTest, ActivationGathersByScope)
{
    PlainTree tree;
    Action* own = tree.add(tree.parent, "OWN", Action::ScopeActivePath);
    // Each child gets one action in each of three scopes: global, active path and the raw value
    // 0x1.
    tree.parent.addChildContent(tree.y);
    Action* y0 = tree.add(tree.y, "Y", Action::ScopeGlobal);
    Action* yPath = tree.add(tree.y, "Y", Action::ScopeActivePath);
    Action* yOther = tree.add(tree.y, "Y", 0x1);
    tree.parent.addChildContent(tree.x);
    Action* x0 = tree.add(tree.x, "X", Action::ScopeGlobal);
    Action* xPath = tree.add(tree.x, "X", Action::ScopeActivePath);
    Action* xOther = tree.add(tree.x, "X", 0x1);

    // The controller is attached to parent before x is activated and must end up holding exactly
    // what parent offers.
    RecordingController controller;
    tree.parent.addContentController(&controller);
    tree.x.activateContent();

    struct Row
    {
        const char* name;
        Action* action;
        bool offeredWhenXBecomesActive;
        bool offeredWhenParentActivates;
    };
    // When x becomes active, parent offers its own action, x's global and active-path actions and
    // y's global action, but not x's 0x1 action or y's other two. When parent itself activates,
    // x's 0x1 action joins the offer and y's global action drops out.
    const Row rows[] = {
        {"own action", own, true, true},
        {"X scope 0", x0, true, true},
        {"X default scope", xPath, true, true},
        {"X other scope", xOther, false, true},
        {"Y scope 0", y0, true, false},
        {"Y default scope", yPath, false, false},
        {"Y other scope", yOther, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(tree.parent.hasAction(row.action, false), row.offeredWhenXBecomesActive)
            << row.name;
        EXPECT_EQ(controller.holds(row.action), row.offeredWhenXBecomesActive) << row.name;
    }
    EXPECT_TRUE(tree.x.isActive());
    EXPECT_FALSE(tree.y.isActive());

    // Re-activating the parent itself takes everything of its active child.
    tree.parent.activateContent();
    for (const Row& row : rows)
        EXPECT_EQ(tree.parent.hasAction(row.action, false), row.offeredWhenParentActivates)
            << row.name;

    // Erasing the controller empties its held set and clears its content pointer.
    tree.parent.eraseContentController(&controller);
    EXPECT_TRUE(controller.actions().empty());
    EXPECT_EQ(controller.content(), nullptr);
}

TEST(ContentTest, LocalControllersSeeOnlyOwnActions)
{
    PlainTree tree;
    // Both controllers see parent's offer, but only the aggregated one also gets b once the child
    // x becomes active; the local one keeps only parent's own action a.
    Action* a = tree.add(tree.parent, "A", Action::ScopeActivePath);
    RecordingController local;
    local.setLocal(true);
    RecordingController aggregated;
    tree.parent.addContentController(&local);
    tree.parent.addContentController(&aggregated);
    // Attaching sets the controller's content to the content it was added to, whether or not it is
    // local.
    EXPECT_EQ(local.content(), &tree.parent);

    tree.parent.addChildContent(tree.x);
    Action* b = tree.add(tree.x, "B", Action::ScopeActivePath);
    tree.x.activateContent();

    EXPECT_EQ(local.actions(), std::set<Action*>{a});
    EXPECT_EQ(aggregated.actions(), (std::set<Action*>{a, b}));
    // Both controllers are erased before the stack objects are destroyed.
    tree.parent.eraseContentController(&local);
    tree.parent.eraseContentController(&aggregated);
}

TEST(ContentTest, NewChildTakesOverAndFindsByTypeFollowActivity)
{
    PlainTree tree;
    tree.parent.addChildContent(tree.x);
    // x gets an active-path save action and a global open action; the category set on the open
    // action is what the category lookup below matches.
    Action* save = tree.add(tree.x, "SAVE_ACTION", Action::ScopeActivePath);
    Action* open = tree.add(tree.x, "FILE_OPEN_ACTION", Action::ScopeGlobal);
    open->setCategory(QStringLiteral("CSRML"));
    tree.x.activateContent();
    // The type lookup on parent finds the action gathered from x when the flag is false; with the
    // flag true the same type yields nullptr.
    EXPECT_EQ(tree.parent.action(QStringLiteral("SAVE_ACTION"), false), save);
    EXPECT_EQ(tree.parent.action(QStringLiteral("SAVE_ACTION"), true), nullptr);
    // The category overload needs an exact category match: CSRML finds the action, COMP finds
    // nothing.
    EXPECT_EQ(
        tree.parent.action(QStringLiteral("FILE_OPEN_ACTION"), QStringLiteral("CSRML"), false),
        open);
    EXPECT_EQ(tree.parent.action(QStringLiteral("FILE_OPEN_ACTION"), QStringLiteral("COMP"), false),
        nullptr);

    // Adding a second child activates it: the first one's default-scope
    // action leaves the parent's offer, its scope-0 action stays.
    tree.parent.addChildContent(tree.y);
    EXPECT_TRUE(tree.y.isActive());
    EXPECT_FALSE(tree.x.isActive());
    EXPECT_EQ(tree.parent.action(QStringLiteral("SAVE_ACTION"), false), nullptr);
    EXPECT_EQ(tree.parent.action(QStringLiteral("FILE_OPEN_ACTION"), false), open);
}

TEST(ContentTest, AddingAndRemovingChildrenKeepsTheTreeConsistent)
{
    Content a;
    Content b;
    Content child;
    // Adding the same child twice keeps a single entry.
    a.addChildContent(child);
    a.addChildContent(child);
    EXPECT_EQ(a.childContents().size(), 1u);
    EXPECT_EQ(child.parentContent(), &a);

    // Moving to another parent leaves the first one.
    b.addChildContent(child);
    EXPECT_TRUE(a.childContents().empty());
    EXPECT_EQ(child.parentContent(), &b);

    // Removing a content that is not a child changes nothing.
    a.removeChildContent(child);
    EXPECT_EQ(child.parentContent(), &b);
    b.removeChildContent(child);
    EXPECT_FALSE(child.hasParentContent());
    EXPECT_TRUE(b.childContents().empty());
}

TEST(ContentTest, DestroyedChildLeavesItsParent)
{
    Content parent;
    // kept has no Qt parent and a plain content does not delete its actions, so the test deletes
    // it once the child is gone.
    Action* kept = nullptr;
    {
        Content child;
        parent.addChildContent(child);
        kept = new Action(QStringLiteral("T"), nullptr);
        child.addContentAction(kept);
        child.activateContent();
        EXPECT_TRUE(parent.hasAction(kept, false));
    }
    // Destroying the child removed it from the parent and took its action out of the parent's
    // offer.
    EXPECT_TRUE(parent.childContents().empty());
    EXPECT_FALSE(parent.hasAction(kept, false));
    delete kept;

    // A parent that dies first leaves its children without a parent.
    Content orphan;
    {
        // orphan is declared before shortLived, so it outlives the parent it is given.
        Content shortLived;
        shortLived.addChildContent(orphan);
    }
    EXPECT_FALSE(orphan.hasParentContent());
}

TEST(ContentTest, EraseContentActionLeavesNoTraceInAncestors)
{
    Content root;
    Content page;
    Content view;
    root.addChildContent(page);
    page.addChildContent(view);
    auto* action = new Action(QStringLiteral("SAVE_ACTION"), nullptr);
    // QPointer becomes null when the action is deleted, which shows that eraseContentAction
    // deletes it.
    QPointer<Action> watch(action);
    view.addContentAction(action);
    view.activateContent();
    ASSERT_TRUE(root.hasAction(action, false));

    // One controller on root holds actions without connecting to them, and one on page connects;
    // both must lose the erased action.
    RecordingController unconnected;
    unconnected.setAutoConnect(false);
    RecordingController connected;
    root.addContentController(&unconnected);
    page.addContentController(&connected);
    ASSERT_TRUE(unconnected.holds(action));
    ASSERT_TRUE(connected.holds(action));
    // The erase must raise the connected controller's change count by exactly one from here.
    const int changes = connected.changes;

    view.eraseContentAction(action);
    EXPECT_TRUE(watch.isNull());
    // Both flag values are checked at all three levels of the tree.
    for (Content* content : {&root, &page, &view}) {
        EXPECT_FALSE(content->hasAction(action, false));
        EXPECT_FALSE(content->hasAction(action, true));
    }
    EXPECT_TRUE(unconnected.actions().empty());
    EXPECT_TRUE(connected.actions().empty());
    EXPECT_EQ(connected.changes, changes + 1);

    // The next activation reads only live actions.
    view.activateContent();
    EXPECT_TRUE(root.actions(false).empty());
    // Controllers are erased first, then the child links are undone from the bottom up.
    root.eraseContentController(&unconnected);
    page.eraseContentController(&connected);
    page.removeChildContent(view);
    root.removeChildContent(page);
}

TEST(ContentTest, ControllerThatDiesLeavesItsContent)
{
    Content content;
    Action action(QStringLiteral("T"), nullptr);
    // The reference overload of addContentAction accepts an action that lives on the stack.
    content.addContentAction(action);
    auto* controller = new RecordingController;
    content.addContentController(controller);
    ASSERT_EQ(content.contentControllers().size(), 1u);
    // Deleting the controller removes it from the content's list at once.
    delete controller;
    EXPECT_TRUE(content.contentControllers().empty());
    // Neither the refresh nor the label change may reach the deleted controller.
    content.updateControllers();
    action.setLabel(QStringLiteral("nobody listens"));

    // A content that dies first leaves its controllers without a content.
    RecordingController survivor;
    {
        // shortLived dies at the end of the block while survivor, declared outside it, lives on.
        Content shortLived;
        shortLived.addContentController(&survivor);
    }
    EXPECT_EQ(survivor.content(), nullptr);
}

namespace {

class WidgetContentTest : public ::testing::Test
{
protected:
    // Each test gets the shared test application, a Content* metatype registration so QSignalSpy
    // can store Content* arguments and read them back with value<Content*>(), and a fresh window.
    void SetUp() override
    {
        testApplication();
        qRegisterMetaType<Content*>("Content*");
        window = std::make_unique<ZOF>();
    }

    std::unique_ptr<ZOF> window;
};

} // namespace

TEST_F(WidgetContentTest, ActionsWithoutParentGoWithTheContent)
{
    // Created on the heap so the test can delete it and see which actions go with it; its object
    // name equals its id.
    auto* content = new WidgetContent;
    EXPECT_EQ(content->objectName(), content->contentId());
    QObject otherParent;
    // orphan has no Qt parent and is adopted by the content, while adopted already has a parent
    // and keeps it, so only orphan is destroyed with the content.
    auto* orphan = new Action(QStringLiteral("T"), nullptr);
    auto* adopted = new Action(QStringLiteral("T"), &otherParent);
    QPointer<Action> watchOrphan(orphan);
    QPointer<Action> watchAdopted(adopted);
    content->addContentAction(orphan);
    content->addContentAction(adopted);
    EXPECT_EQ(orphan->parent(), content);
    EXPECT_EQ(orphan->content(), content);
    EXPECT_EQ(adopted->parent(), &otherParent);

    delete content;
    EXPECT_TRUE(watchOrphan.isNull());
    EXPECT_FALSE(watchAdopted.isNull());
}

TEST_F(WidgetContentTest, ChildSignalsComeInOrder)
{
    WidgetContent parent;
    WidgetContent child;
    QSignalSpy added(&parent, &WidgetContent::addedChildContent);
    QSignalSpy removed(&parent, &WidgetContent::removedChildContent);
    QSignalSpy activated(&parent, &WidgetContent::activatedChildContent);
    // order records the sequence across all three signals, while each spy counts a single signal.
    QStringList order;
    QObject::connect(&parent, &WidgetContent::addedChildContent,
        [&](Content* c) { order << (c == &child ? "added child" : "added ?"); });
    QObject::connect(&parent, &WidgetContent::removedChildContent,
        [&](Content* c) { order << (c == &child ? "removed child" : "removed ?"); });
    QObject::connect(&parent, &WidgetContent::activatedChildContent, [&](Content* c) {
        order << (c == &child ? "activated child" : c ? "activated ?" : "activated null");
    });

    // Adding emits the activation before the added signal; removing emits the removed signal and
    // then an activation with nullptr.
    parent.addChildContent(child);
    parent.removeChildContent(child);
    EXPECT_EQ(
        order, (QStringList{"activated child", "added child", "removed child", "activated null"}));
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(activated.count(), 2);
    // The metatype registered in SetUp lets the spy's stored argument be read back as Content*.
    EXPECT_EQ(activated.at(1).at(0).value<Content*>(), nullptr);
}

TEST_F(WidgetContentTest, FrameSheetFollowsTopManagedAndShown)
{
    WidgetContent content;
    const QString id = content.contentId();
    // Each sheet is a template whose %1 is filled with the content id; QFrame#id selects this
    // frame by object name, which equals the id.
    EXPECT_EQ(content.styleSheet(), QString::fromLatin1(style_WidgetContent_FrameOff).arg(id));

    QPointer<QLabel> first = new QLabel;
    // Setting a content widget makes the content its parent widget but leaves the frame sheet off.
    content.setContent(first, true, true);
    EXPECT_EQ(first->parentWidget(), &content);
    EXPECT_EQ(content.styleSheet(), QString::fromLatin1(style_WidgetContent_FrameOff).arg(id));

    // Turning top on switches to the literal top sheet and reports the frame as shown.
    content.setTop(true);
    const QString top = QStringLiteral(
        "QFrame#%1 {  border: 1px solid #303030;  border-top-left-radius: 3px;  padding: 0px;  "
        "margin: 6px;  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fcfcfc, "
        "stop:1 #ececec);}")
                            .arg(id);
    EXPECT_EQ(content.styleSheet(), top);
    EXPECT_TRUE(content.isFrameShown());

    // hideFrame switches to a borderless, transparent sheet with the same margin.
    content.hideFrame();
    EXPECT_EQ(content.styleSheet(),
        QStringLiteral("QFrame#%1 {  border: none;  padding: 0px;  margin: 6px;  "
                       "background: transparent;}")
            .arg(id));
    // With top off again, showFrame yields the FrameOn template.
    content.setTop(false);
    content.showFrame();
    EXPECT_EQ(content.styleSheet(), QString::fromLatin1(style_WidgetContent_FrameOn).arg(id));

    // Replacing the content widget deletes the old one only when asked.
    auto* second = new QLabel;
    // With the third argument true, the old widget first is deleted, as the QPointer shows, and
    // the sheet goes back to off.
    content.setContent(second, false, true);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(content.contentWidget(), second);
    EXPECT_EQ(content.styleSheet(), QString::fromLatin1(style_WidgetContent_FrameOff).arg(id));
    QLabel keep;
    // With the third argument false, second is replaced but not deleted, so the test deletes it at
    // the end.
    content.setContent(&keep, false, false);
    content.setContent(&keep, false, true); // the same widget again is kept
    EXPECT_EQ(content.contentWidget(), &keep);
    // Clearing the widget without deletion leaves keep parented to content, so the test detaches
    // the stack label itself.
    content.setContent(nullptr, false, false);
    EXPECT_EQ(keep.parentWidget(), &content);
    keep.setParent(nullptr);
    delete second;
}

TEST_F(WidgetContentTest, CentralBackgroundIsTheVariablesText)
{
    WidgetContent page;
    // The expected text must match exactly, leading spaces and trailing semicolon included.
    EXPECT_EQ(page.getCentralBackground(), QStringLiteral("  #e2e2e2;"));
}
