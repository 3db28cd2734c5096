/*
 * Shows pages of widget contents one at a time in a stacked widget, with a bar that lists them as
 * tabs or, when narrow, as a combo box. The stack and the bar entries keep the same order: each
 * insert and remove changes both while the bar is blocked, then picks the current page through
 * setCurrentIndex, which activates and focuses it. Two own actions, close tab and split tab, are
 * triggered from the bar's buttons; closing the last page of a splitable tab content closes the
 * pane itself, and splitting moves the current page into a clone that PaneSplit places.
 */
#include <ZOF/Contents/TabContent.h>

#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/UIntSlotAdapter.h"
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include <ZOF/Controllers/Controller.h>
#include "Contents/PaneSplit.h"
#include "Contents/TabCloseButton.h"
#include "Contents/TabContentBar.h"
#include "Contents/TabContentFrame.h"
#include "Contents/TabSplitButton.h"
#include "Style/Style.h"

#include <NexaBase/Logging/Logger.h>

#include <QComboBox>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

TabContent::TabContent(QWidget* parent)
    : WidgetContent(parent), mMode(Auto), mSplitable(true), mCloseAction(nullptr)
{
    // The bar and stack must exist before buildButtons adds to the bar and before the update calls
    // read count() and the bar.
    buildWidgets();
    buildActions();
    buildButtons();

    updateBar();
    updateCloseButtons();
    updateSplitTabAction();
}

// Builds a column: the bar on top with no stretch, the frame below with the page stack taking all
// the remaining height.
void TabContent::buildWidgets()
{
    mInner = new QWidget(this);
    mInner->setObjectName(QStringLiteral("TabContent_content"));
    mInner->setStyleSheet(Style::expand(QString::fromLatin1(style_TabContent_content)));
    auto* innerLayout = new QVBoxLayout(mInner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);

    mBar = new TabContentBar(mInner);
    mFrame = new TabContentFrame(mInner);
    mStack = mFrame->pageStack();
    innerLayout->addWidget(mBar, 0);
    innerLayout->addWidget(mFrame, 1);
    setContent(mInner, false, true);

    // The combo box and the tab bar both select pages through setCurrentIndex, which then sets the
    // stack and the other widget to match.
    connect(mBar->comboBox(), SIGNAL(activated(int)), this, SLOT(setCurrentIndex(int)));
    connect(mBar->tabBar(), SIGNAL(currentChanged(int)), this, SLOT(setCurrentIndex(int)));
}

void TabContent::buildActions()
{
    mCloseAction = new Action(QString::fromLatin1(ActionType::CLOSE_TAB_ACTION), this);
    // Trigger messages of the close action call closeCurrentTab; those of the split action carry a
    // split mode mask to splitCurrent.
    mCloseAction->messageReceiver().addSlotAdapter(
        new VoidSlotAdapter, this, SLOT(closeCurrentTab()), Channel::Trigger);
    addContentAction(mCloseAction);
    auto* splitAction = new Action(QString::fromLatin1(ActionType::SPLIT_TAB_ACTION), this);
    splitAction->messageReceiver().addSlotAdapter(
        new UIntSlotAdapter, this, SLOT(splitCurrent(uint)), Channel::Trigger);
    addContentAction(splitAction);
}

// The split and close buttons at the right end of the bar, then the arrows
// beside the tabs.
void TabContent::buildButtons()
{
    // Both are appended, so the split button comes before the close button.
    addContentControllerWidget(new TabSplitButton(this), BarRight, true, true, Append);
    addContentControllerWidget(new TabCloseButton(this), BarRight, true, true, Append);
    mBar->addScrollArrows(this);
}

TabContent::~TabContent() = default;

TabContent* TabContent::clone(QWidget* parent)
{
    auto* copy = new TabContent(parent);
    copy->setContentLabel(contentLabel());
    copy->setContentIcon(contentIcon());
    copy->setMode(mode());
    copy->setSplitable(splitable());
    return copy;
}

void TabContent::closeCurrentTab()
{
    WidgetContent* page = currentContent();
    if (!page)
        return;
    // Removing first takes the page out of the stack and the bar at once; the widget itself is
    // deleted later, from the event loop.
    removeContent(page);
    page->deleteLater();
    // An emptied splitable tab content closes its pane; a non-splitable one stays and shows its
    // empty bar.
    if (count() == 0 && splitable())
        closeThis();
}

void TabContent::closeThis()
{
    Content* parent = parentContent();
    if (parent && !parent->childContentClosable(this))
        return;
    if (!splitable())
        return;
    PaneSplit::close(this);
}

void TabContent::updateSplitTabAction()
{
    Action* split = action(QString::fromLatin1(ActionType::SPLIT_TAB_ACTION), true);
    if (!split)
        return;
    split->setVisible(splitable());
    split->setEnabled(count() >= 2);

    // Tells the split button which modes fit where this pane stands; under a host these are only
    // horizontal and vertical, and a mask of 0 sends nothing.
    const unsigned int mask = PaneSplit::offeredModes(parentContent());
    if (mask == 0)
        return;
    Message<unsigned int> message(mask, SplitChannel::OfferedModes);
    split->messageSender().dispatch(message);
}

TabContent* TabContent::movePageToClone(WidgetContent* page, QWidget* cloneParent)
{
    // The page leaves this tab content before the clone is made, so that fill can add it to the
    // clone.
    removeContent(page);
    return clone(cloneParent);
}

void TabContent::splitCurrent(uint split_mode)
{
    NexaBase::Logging::failure() << "split_mode: " << split_mode;

    WidgetContent* page = currentContent();
    // At least two pages are needed, so the pane being split keeps one.
    if (!splitable() || count() < 2 || !page)
        return;
    PaneSplit::NewPane newPane;
    // make runs once PaneSplit knows the new pane's parent; fill adds the page only after the
    // clone is placed in its split.
    newPane.make = [this, page](QWidget* parent) { return movePageToClone(page, parent); };
    // The cast holds because make returns the TabContent made by clone.
    newPane.fill = [page](
                       WidgetContent* pane) { static_cast<TabContent*>(pane)->addContent(page); };
    PaneSplit::split(this, split_mode, newPane);
}

TabContent::Mode TabContent::mode() const
{
    return mMode;
}

void TabContent::setMode(Mode mode)
{
    mMode = mode;
    updateBar();
}

bool TabContent::splitable() const
{
    return mSplitable;
}

void TabContent::setSplitable(bool splitable)
{
    mSplitable = splitable;
    updateSplitTabAction();
}

void TabContent::setVoid(QWidget* widget)
{
    mFrame->setVoid(widget);
    updateBar();
}

QWidget* TabContent::voidWidget() const
{
    return mFrame->voidWidget();
}

int TabContent::count() const
{
    return mStack->count();
}

int TabContent::indexOf(WidgetContent* content) const
{
    return content ? mStack->indexOf(content) : -1;
}

WidgetContent* TabContent::content(int index) const
{
    // Out-of-range indices, including the -1 that an empty stack reports as current, give null.
    if (index < 0 || index >= mStack->count())
        return nullptr;
    return qobject_cast<WidgetContent*>(mStack->widget(index));
}

int TabContent::currentIndex() const
{
    return mStack->currentIndex();
}

WidgetContent* TabContent::currentContent() const
{
    return content(currentIndex());
}

void TabContent::setCurrentContent(WidgetContent* content)
{
    const int index = indexOf(content);
    if (index >= 0)
        setCurrentIndex(index);
}

void TabContent::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    // The stack and bar change while the bar is blocked, so the bar's selection signals, which are
    // connected to this slot, are not fired by the change itself.
    block();
    mStack->setCurrentIndex(index);
    mBar->setCurrentEntry(index);
    unblock();
    if (WidgetContent* page = content(index)) {
        page->activateContent();
        focusPage(page);
    }
}

void TabContent::focusPage(WidgetContent* page)
{
    // Only a page that takes the keys itself (a grid) gets the focus: the
    // others leave it where the user put it.
    if (page->focusProxy() || page->focusPolicy() != Qt::NoFocus)
        page->setFocus(Qt::OtherFocusReason);
}

void TabContent::addContent(WidgetContent* content)
{
    insertContent(-1, content);
}

void TabContent::insertContent(int index, WidgetContent* content)
{
    if (!content || indexOf(content) >= 0)
        return;
    // A negative index appends in every widget of the tab content, so that
    // the stack, the tab bar and the combo box keep the same order.
    if (index < 0 || index > count())
        index = count();
    addChildContent(*content);
    // A page's frame is hidden while it is a tab page; SplitContent::insertContent turns frames
    // back on.
    content->hideFrame();
    const QString label = content->contentLabel();
    block();
    mStack->insertWidget(index, content);
    mBar->insertEntry(index, label);
    unblock();
    // The new page becomes current; adding a third page at index -1 inserts it at 2 and shows it.
    setCurrentIndex(index);
    // These follow each change of count: the bar may leave its empty look, close is enabled from
    // one page and split from two.
    updateBar();
    updateCloseButtons();
    updateSplitTabAction();
}

void TabContent::removeContent(WidgetContent* content)
{
    const int index = indexOf(content);
    if (index < 0)
        return;
    block();
    mStack->removeWidget(content);
    mBar->removeEntry(index);
    unblock();
    updateBar();
    updateCloseButtons();
    updateSplitTabAction();
    // Only the child registration is dropped here; the caller decides whether the widget is
    // deleted or moved.
    removeChildContent(*content);
    // The bar's current entry after removal names the next current page; with no pages left, none
    // is set.
    if (count() > 0)
        setCurrentIndex(mBar->currentEntry());
}

void TabContent::addContentControllerWidget(QWidget* widget, ControllerWidgetPosition position,
    bool fixedHeight, bool styled, ControllerWidgetAlignment alignment)
{
    if (!widget)
        return;
    const bool append = alignment == Append;
    switch (position) {
    case LeftOfTabs:
        mBar->addToArea(widget, TabContentBar::LeftOfTabs, fixedHeight, styled, append);
        break;
    case RightOfTabs:
        mBar->addToArea(widget, TabContentBar::RightOfTabs, fixedHeight, styled, append);
        break;
    case BarRight:
        mBar->addToArea(widget, TabContentBar::BarRight, fixedHeight, styled, append);
        break;
    case AbovePages:
        mFrame->addAbove(widget);
        break;
    case BelowPages:
        mFrame->addBelow(widget);
        break;
    }
    // A widget that is also a controller is registered with this content, so it is offered the
    // content's actions.
    if (auto* controller = dynamic_cast<Controller*>(widget))
        addContentController(controller);
}

void TabContent::addContentControllerWidgetBefore(
    QWidget* widget, QWidget* before, bool fixedHeight, bool styled)
{
    if (!widget || !before)
        return;
    // The bar is tried first, then the frame; when neither holds before, the widget is neither
    // added nor registered.
    if (!mBar->insertBefore(widget, before, fixedHeight, styled) &&
        !mFrame->insertBefore(widget, before))
        return;
    if (auto* controller = dynamic_cast<Controller*>(widget))
        addContentController(controller);
}

void TabContent::removeContentControllerWidget(QWidget* widget)
{
    mBar->removeFromAreas(widget);
    mFrame->remove(widget);
}

void TabContent::block()
{
    mBar->block();
}

void TabContent::unblock()
{
    mBar->unblock();
}

void TabContent::updateBar()
{
    // With no pages the bar shows its empty look, whose label setContentLabel keeps equal to the
    // content label, and the frame hides the pages.
    if (count() == 0) {
        mBar->showEmpty();
        mFrame->showPages(false);
        return;
    }
    mFrame->showPages(true);
    // Auto shows the tabs from 141 pixels on, the combo box below.
    mBar->showEntries(mMode == Tabs || (mMode == Auto && width() - 1 > 139));
}

void TabContent::updateCloseButtons()
{
    if (mCloseAction)
        mCloseAction->setEnabled(count() > 0);
}

void TabContent::setContentLabel(const QString& label)
{
    WidgetContent::setContentLabel(label);
    mBar->emptyLabel()->setText(label);
}

void TabContent::resizeEvent(QResizeEvent* event)
{
    WidgetContent::resizeEvent(event);
    // Auto mode depends on the width, so every resize may switch between tabs and combo box.
    updateBar();
}

void TabContent::parentContentChanged()
{
    WidgetContent::parentContentChanged();
    // The offered split modes depend on the parent, so a move into or out of a split sends them
    // again.
    updateSplitTabAction();
}

QLabel* TabContent::emptyLabel() const
{
    return mBar->emptyLabel();
}

QTabBar* TabContent::tabBar() const
{
    return mBar->tabBar();
}

QComboBox* TabContent::comboBox() const
{
    return mBar->comboBox();
}

QStackedWidget* TabContent::pageStack() const
{
    return mStack;
}

Action* TabContent::closeAction() const
{
    return mCloseAction;
}
