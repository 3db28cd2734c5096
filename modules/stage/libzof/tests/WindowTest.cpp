/*
 * Tests of the main window that WindowFixture builds fresh for each test as `window`, reached also
 * through the static ZOF accessors. The tests add pages made by makePage, then check object names,
 * page buttons and their top flags, the current page, dock bar visibility, the central background
 * and the start menu. Modal boxes do not open: each test reads the fixture's `errors` and
 * `questions` lists after the calls and sets `answerYes` before asking.
 */
#include "WindowFixture.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Contents/ContentView.h>
#include <ZOF/Contents/WidgetContent.h>
#include "Frame/DockBar.h"
#include "Frame/PageButton.h"
#include "Frame/StartButton.h"
#include "Style/ZOFSheets.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>

namespace {

// The page has no parent; a page the window never takes must be deleted by the test, as
// ReplaceContentKeepsIndexAndButton does with `unused`.
WidgetContent* makePage(const QString& label)
{
    auto* page = new WidgetContent;
    page->setContentLabel(label);
    return page;
}

// The smallest ContentView that can be registered; clone returns a new PrototypeView under the
// given parent.
class PrototypeView : public ContentView
{
public:
    ContentView* clone(QWidget* parent) override { return new PrototypeView(parent); }
    using ContentView::ContentView;
};

// Only visible actions are listed, and a submenu is listed by its menu title. "Open Recent" shows
// up that way, and save actions the window hides drop out, so the tests compare what is visible
// rather than what is present.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            texts << (a->menu() ? a->menu()->title() : a->text());
    return texts;
}

} // namespace

TEST_F(WindowTest, FrameIsBuiltWithItsNamesAndStartMenu)
{
    EXPECT_EQ(ZOF::instance(), window.get());
    EXPECT_EQ(window->objectName(), QStringLiteral("ZOF"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KIV"));
    EXPECT_EQ(window->size(), QSize(1000, 700));
    auto* splitter = qobject_cast<QSplitter*>(window->centralWidget());
    ASSERT_TRUE(splitter);
    EXPECT_EQ(splitter->objectName(), QStringLiteral("ZOFSplitter"));
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0)->objectName(), QStringLiteral("ZOFCentral"));
    // The dock bar is the splitter's second widget, next to the central area.
    EXPECT_EQ(splitter->widget(1), ZOF::dockBar());
    for (const char* name : {"ZOFStack", "ZOFSide", "ZOFPages", "ZOFSideSpacer"})
        EXPECT_TRUE(window->findChild<QWidget*>(QString::fromLatin1(name))) << name;

    auto* start = window->findChild<StartButton*>(QStringLiteral("ZOFStart"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->minimumSize(), QSize(80, 23));
    EXPECT_EQ(start->maximumSize(), QSize(80, 23));
    ASSERT_TRUE(start->menu());
    EXPECT_EQ(start->menu()->title(), QStringLiteral("Talvo"));
    EXPECT_EQ(menuTexts(start->menu()),
        (QStringList{"Open File ...", "Open Recent", "Save", "Exit TALVO"}));
    // A new window has no page, and content(0) yields nullptr rather than failing on the empty
    // window.
    EXPECT_EQ(window->currentContent(), nullptr);
    EXPECT_EQ(window->content(0), nullptr);
    EXPECT_TRUE(ZOF::history());
}

TEST_F(WindowTest, OnlyTheFirstPageButtonUsesTheTopSheet)
{
    WidgetContent* a = makePage("A");
    window->addContent(a);
    auto* buttonA = window->findChild<PageButton*>(PageButton::nameFor(a));
    ASSERT_TRUE(buttonA);
    EXPECT_TRUE(buttonA->isTop());
    EXPECT_EQ(buttonA->button()->styleSheet(), QString::fromLatin1(style_ZOFPageTop));
    EXPECT_EQ(buttonA->button()->text(), QStringLiteral("A"));
    EXPECT_TRUE(a->isTop());

    WidgetContent* b = makePage("B");
    window->addContent(b);
    EXPECT_FALSE(window->findChild<PageButton*>(PageButton::nameFor(b))->isTop());
    EXPECT_EQ(window->currentContent(), b);

    WidgetContent* first = makePage("First");
    // Inserting at index 0 moves the top flag: A loses it and First, now first, has it.
    window->insertContent(0, first);
    EXPECT_EQ(window->indexOf(first), 0);
    EXPECT_EQ(window->indexOf(a), 1);
    EXPECT_EQ(window->currentContent(), first);
    for (PageButton* button : window->findChildren<PageButton*>())
        EXPECT_EQ(button->isTop(), button->page() == first) << button->objectName().toStdString();

    // Inserting further down keeps the top flags as they are.
    window->insertContent(2, makePage("Middle"));
    EXPECT_TRUE(window->findChild<PageButton*>(PageButton::nameFor(first))->isTop());
    EXPECT_EQ(window->content(2)->contentLabel(), QStringLiteral("Middle"));
    // With four pages, index 99 is past the end and the page is appended.
    window->insertContent(99, makePage("Last"));
    EXPECT_EQ(window->content(window->count() - 1)->contentLabel(), QStringLiteral("Last"));
}

TEST_F(WindowTest, SwitchingPagesMovesDockBarButtonAndBackground)
{
    WidgetContent* start = makePage("Start");
    WidgetContent* other = makePage("Other");
    window->addContent(start);
    window->addContent(other);

    // With two pages, -1 and 2 are out of range and are ignored; the last added page (index 1)
    // stays current.
    for (int bad : {-1, 2}) {
        window->setCurrentIndex(bad);
        EXPECT_EQ(window->currentIndex(), 1) << bad;
    }
    WidgetContent stranger;
    // A page the window does not hold is ignored as well.
    window->setCurrentContent(&stranger);
    EXPECT_EQ(window->currentIndex(), 1);

    window->setCurrentIndex(0);
    EXPECT_EQ(window->currentContent(), start);
    EXPECT_TRUE(ZOF::dockBar()->isHidden());
    EXPECT_TRUE(start->isActive());
    EXPECT_FALSE(other->isActive());
    EXPECT_TRUE(window->findChild<PageButton*>(PageButton::nameFor(start))->button()->isChecked());
    EXPECT_FALSE(window->findChild<PageButton*>(PageButton::nameFor(other))->button()->isChecked());
    // The style sheet is compared as exact text, spaces and semicolons included.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("ZOFCentral"))->styleSheet(),
        QStringLiteral("QWidget#ZOFCentral { background:   #e2e2e2;; }"));

    window->setCurrentContent(other);
    EXPECT_EQ(window->currentIndex(), 1);
    EXPECT_FALSE(ZOF::dockBar()->isHidden());

    // Activity inside a page brings it to the front.
    WidgetContent inner;
    // Adding a child content to a page that is not current makes that page current again.
    start->addChildContent(inner);
    EXPECT_EQ(window->currentContent(), start);
    EXPECT_TRUE(ZOF::dockBar()->isHidden());
    start->removeChildContent(inner);

    // A click on a page button switches too.
    window->findChild<PageButton*>(PageButton::nameFor(other))->button()->click();
    EXPECT_EQ(window->currentContent(), other);
    // The window reports its own top-level page as not closable.
    EXPECT_FALSE(window->childContentClosable(other));
}

TEST_F(WindowTest, ReplaceContentKeepsIndexAndButton)
{
    WidgetContent* a = makePage("A");
    WidgetContent* b = makePage("B");
    window->addContent(a);
    window->addContent(b);

    WidgetContent stranger;
    auto* unused = makePage("Unused");
    // Replacing a page the window does not hold changes nothing, so `unused` stays unowned and is
    // deleted here.
    window->replaceContent(&stranger, unused);
    EXPECT_EQ(window->count(), 2);
    EXPECT_EQ(window->indexOf(unused), -1);
    delete unused;

    auto* replacement = makePage("Replacement");
    window->replaceContent(a, replacement);
    // QPointer tracks `a`, so ASSERT_TRUE(old) proves the window did not delete the page it
    // replaced.
    QPointer<WidgetContent> old(a);
    EXPECT_EQ(window->indexOf(replacement), 0);
    EXPECT_EQ(window->count(), 2);
    EXPECT_EQ(window->currentContent(), replacement);
    auto* button = window->findChild<PageButton*>(PageButton::nameFor(replacement));
    ASSERT_TRUE(button);
    // The button keeps the old label "A" but is renamed after the replacement page, as the next
    // check shows.
    EXPECT_EQ(button->button()->text(), QStringLiteral("A"));
    EXPECT_FALSE(window->findChild<PageButton*>(PageButton::nameFor(a)));
    EXPECT_EQ(replacement->parentContent(), window.get());
    EXPECT_TRUE(replacement->isTop());
    ASSERT_TRUE(old);
    EXPECT_TRUE(a->isHidden());
    // The replaced page is detached, hidden and no longer top; the test owns it from here and
    // deletes it.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->parentContent(), nullptr);
    EXPECT_FALSE(a->isTop());
    EXPECT_EQ(window->childContents().count(a), 0u);
    delete a;
}

TEST_F(WindowTest, PrototypesAreHiddenAndKeptOnce)
{
    PrototypeView view;
    view.show();
    // The same view registered twice and a nullptr leave one entry; registering also hides the
    // view that was shown.
    window->registerContentView(&view);
    window->registerContentView(&view);
    window->registerContentView(nullptr);
    EXPECT_EQ(window->contentViewSet(), std::set<ContentView*>{&view});
    EXPECT_TRUE(view.isHidden());
}

TEST_F(WindowTest, ModalBoxesGoThroughTheirSeams)
{
    ZOF::showErrorMessage(QStringLiteral("KIV cannot open this file:<br>") +
            QStringLiteral("/a/<b>.sdf").toHtmlEscaped(),
        QStringLiteral("The file seems to be empty or not readable."));
    // One entry per box, with text and detail joined by " | " and the escaped path kept exactly as
    // passed.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0],
        QStringLiteral("KIV cannot open this file:<br>/a/&lt;b&gt;.sdf | "
                       "The file seems to be empty or not readable."));
    // With answerYes false the question returns false, and its text is recorded once.
    answerYes = false;
    EXPECT_FALSE(ZOF::showYesCancelQuestion(QStringLiteral("Sure?")));
    EXPECT_EQ(questions, QStringList{"Sure?"});
}

TEST_F(WindowTest, StartMenuListsTheSaveActionsTheWindowOffers)
{
    WidgetContent* start = makePage("Start");
    WidgetContent* work = makePage("Work");
    window->addContent(start);
    window->addContent(work);
    // Both actions have the save type and no parent. The global one is offered in the start menu
    // whichever page is current, while the local one is offered only while `work` is current.
    auto* everywhere = new Action(QString::fromLatin1(ActionType::SAVE_ACTION), nullptr);
    everywhere->setScope(Action::ScopeGlobal);
    everywhere->setLabel(QStringLiteral("Save Names"));
    auto* local = new Action(QString::fromLatin1(ActionType::SAVE_ACTION), nullptr);
    local->setLabel(QStringLiteral("Save Structures"));
    work->addContentAction(everywhere);
    work->addContentAction(local);

    QMenu* menu = window->findChild<StartButton*>(QStringLiteral("ZOFStart"))->menu();
    // While `start` is current, only the global "Save Names" appears.
    window->setCurrentIndex(0);
    EXPECT_EQ(
        menuTexts(menu), (QStringList{"Open File ...", "Open Recent", "Save Names", "Exit TALVO"}));
    window->setCurrentIndex(1);
    QStringList expected{"Open File ...", "Open Recent"};
    // The held set is ordered by address.
    if (everywhere < local)
        expected << "Save Names"
                 << "Save Structures";
    else
        expected << "Save Structures"
                 << "Save Names";
    expected << "Exit TALVO";
    EXPECT_EQ(menuTexts(menu), expected);
}
