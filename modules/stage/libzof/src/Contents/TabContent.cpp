#include <ZOF/Contents/TabContent.h>

#include <ZOF/Action.h>
#include <ZOF/ActionVocabulary.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/UIntSlotAdapter.h"
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include <ZOF/Controllers/Controller.h>
#include <ZOF/Controllers/PushButtonController.h>
#include "Controllers/PushButtonMenuController.h"
#include "Contents/PaneSplit.h"
#include "Contents/TabScrollEventFiler.h"
#include "Style/Style.h"

#include <NexaBase/Logging/Logger.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

int barHeight()
{
    QVariant height = Style::var(QStringLiteral("BAR_HEIGHT"));
    return height.isValid() ? height.toInt() : 23;
}

QString sheet(const char* text)
{
    return Style::expand(QString::fromLatin1(text));
}

QHBoxLayout* newArea()
{
    auto* area = new QHBoxLayout;
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    return area;
}

} // namespace

TabContent::TabContent(QWidget* parent)
    : WidgetContent(parent), mMode(Auto), mSplitable(true), mVoid(nullptr), mCloseAction(nullptr)
{
    const int height = barHeight();

    mInner = new QWidget(this);
    mInner->setObjectName(QStringLiteral("TabContent_content"));
    mInner->setStyleSheet(sheet(style_TabContent_content));
    auto* innerLayout = new QVBoxLayout(mInner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);

    mBar = new QFrame(mInner);
    mBar->setObjectName(QStringLiteral("TabContent_bar"));
    mBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mBar->setStyleSheet(sheet(style_TabContent_bar));
    auto* barLayout = new QHBoxLayout(mBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);

    mEmpty = new QLabel(mBar);
    mEmpty->setObjectName(QStringLiteral("TabContent_empty"));
    mEmpty->setMinimumHeight(height);
    mEmpty->setMaximumHeight(height);
    mEmpty->setMinimumWidth(80);
    mEmpty->setStyleSheet(sheet(style_TabContent_empty));

    mTabs = new QTabBar(mBar);
    mTabs->setObjectName(QStringLiteral("TabContent_tab"));
    mTabs->setDrawBase(false);
    mTabs->setUsesScrollButtons(true);
    mTabs->setMinimumHeight(height);
    mTabs->setMaximumHeight(height);
    mTabs->setMinimumWidth(100);
    mTabs->setStyleSheet(sheet(style_TabContent_tab));

    mCombo = new QComboBox(mBar);
    mCombo->setObjectName(QStringLiteral("TabContent_combo"));
    mCombo->setMinimumHeight(height);
    mCombo->setMaximumHeight(height);
    mCombo->setMinimumWidth(80);
    mCombo->setStyleSheet(sheet(style_TabContent_combo));

    mLeftArea = newArea();
    mRightArea = newArea();
    mBarRightArea = newArea();
    barLayout->addLayout(mLeftArea);
    barLayout->addWidget(mEmpty, 0, Qt::AlignBottom);
    barLayout->addWidget(mTabs, 0, Qt::AlignBottom);
    barLayout->addWidget(mCombo, 0, Qt::AlignBottom);
    barLayout->addLayout(mRightArea);
    barLayout->addItem(new QSpacerItem(5, 15, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    barLayout->addLayout(mBarRightArea);

    mPageFrame = new QFrame(mInner);
    mPageFrame->setObjectName(QStringLiteral("TabContent_frame"));
    mPageFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mPageFrame->setStyleSheet(sheet(style_TabContent_frame));
    mPageLayout = new QVBoxLayout(mPageFrame);
    mPageLayout->setContentsMargins(0, 0, 0, 0);
    mPageLayout->setSpacing(0);
    mStack = new QStackedWidget(mPageFrame);
    mPageLayout->addWidget(mStack, 0);

    innerLayout->addWidget(mBar, 0);
    innerLayout->addWidget(mPageFrame, 1);
    setContent(mInner, false, true);

    connect(mCombo, SIGNAL(activated(int)), this, SLOT(setCurrentIndex(int)));
    connect(mTabs, SIGNAL(currentChanged(int)), this, SLOT(setCurrentIndex(int)));

    mCloseAction = new Action(QString::fromLatin1(ActionType::CLOSE_TAB_ACTION), this);
    mCloseAction->messageReceiver().addSlotAdapter(
        new VoidSlotAdapter, this, SLOT(closeCurrentTab()), Channel::Trigger);
    addContentAction(mCloseAction);
    auto* splitAction = new Action(QString::fromLatin1(ActionType::SPLIT_TAB_ACTION), this);
    splitAction->messageReceiver().addSlotAdapter(
        new UIntSlotAdapter, this, SLOT(splitCurrent(uint)), Channel::Trigger);
    addContentAction(splitAction);

    buildButtons();

    updateBar();
    updateCloseButtons();
    updateSplitTabAction();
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
    removeContent(page);
    page->deleteLater();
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

    const unsigned int mask = PaneSplit::offeredModes(parentContent());
    if (mask == 0)
        return;
    Message<unsigned int> message(mask, SplitChannel::OfferedModes);
    split->messageSender().dispatch(message);
}

TabContent* TabContent::movePageToClone(WidgetContent* page, QWidget* cloneParent)
{
    removeContent(page);
    TabContent* copy = clone(cloneParent);
    return copy;
}

void TabContent::splitCurrent(uint split_mode)
{
    NexaBase::Logging::failure() << "split_mode: " << split_mode;

    WidgetContent* page = currentContent();
    if (!splitable() || count() < 2 || !page)
        return;
    PaneSplit::NewPane newPane;
    newPane.make = [this, page](QWidget* parent) { return movePageToClone(page, parent); };
    newPane.fill = [page](
                       WidgetContent* pane) { static_cast<TabContent*>(pane)->addContent(page); };
    PaneSplit::split(this, split_mode, newPane);
}

void TabContent::buildButtons()
{
    auto* split = new PushButtonMenuController(this);
    split->setLocal(true);
    split->setActionType(QString::fromLatin1(ActionType::SPLIT_TAB_ACTION));
    split->setIconSize(QSize(16, 20));
    split->setIcon(Style::qicon(QStringLiteral("zof|tab_split.svg")));
    split->addMenuItem(
        QStringLiteral("horizontal"), Style::qicon(QStringLiteral("zof|tab_split_horizontal.svg")));
    split->addMenuItem(
        QStringLiteral("vertical"), Style::qicon(QStringLiteral("zof|tab_split_vertical.svg")));
    split->addMenuItem(QStringLiteral("horizontal inner"),
        Style::qicon(QStringLiteral("zof|tab_split_horizontal_inner.svg")));
    split->addMenuItem(QStringLiteral("horizontal outer"),
        Style::qicon(QStringLiteral("zof|tab_split_horizontal_outer.svg")));
    split->addMenuItem(QStringLiteral("vertical inner"),
        Style::qicon(QStringLiteral("zof|tab_split_vertical_inner.svg")));
    split->addMenuItem(QStringLiteral("vertical outer"),
        Style::qicon(QStringLiteral("zof|tab_split_vertical_outer.svg")));
    addContentControllerWidget(split, BarRight, true, true, Append);

    auto* close = new PushButtonController(this);
    close->setActionType(QString::fromLatin1(ActionType::CLOSE_TAB_ACTION));
    close->setZOFIcon(QStringLiteral("zof|tab_close.svg"), 16, 20);
    addContentControllerWidget(close, BarRight, true, true, Append);

    auto* left = new QPushButton(mBar);
    left->setIconSize(QSize(16, 20));
    left->setIcon(Style::qicon(QStringLiteral("zof|tab_arrow_left.svg")));
    left->setAutoRepeat(true);
    left->hide();
    addContentControllerWidget(left, LeftOfTabs, true, false, Append);
    left->setStyleSheet(sheet(style_TabContent_arrowLeft));

    auto* right = new QPushButton(mBar);
    right->setIconSize(QSize(16, 20));
    right->setIcon(Style::qicon(QStringLiteral("zof|tab_arrow_right.svg")));
    right->setAutoRepeat(true);
    right->hide();
    addContentControllerWidget(right, RightOfTabs, true, false, Append);
    right->setStyleSheet(sheet(style_TabContent_arrowRight));

    const QList<QToolButton*> scrollButtons =
        mTabs->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    QPushButton* arrows[2] = {left, right};
    for (int i = 0; i < 2 && i < scrollButtons.size(); ++i) {
        scrollButtons[i]->installEventFilter(
            new TabScrollEventFiler(this, arrows[i], scrollButtons[i]));
        connect(arrows[i], SIGNAL(clicked()), scrollButtons[i], SLOT(click()));
    }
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
    if (mVoid) {
        // The old one stays alive with its owner, out of sight.
        mPageLayout->removeWidget(mVoid);
        mVoid->hide();
    }
    mVoid = widget;
    if (mVoid)
        mPageLayout->addWidget(mVoid, 0, Qt::AlignCenter);
    updateBar();
}

QWidget* TabContent::voidWidget() const
{
    return mVoid;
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
    block();
    mStack->setCurrentIndex(index);
    mTabs->setCurrentIndex(index);
    mCombo->setCurrentIndex(index);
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
    content->hideFrame();
    const QString label = content->contentLabel();
    block();
    mStack->insertWidget(index, content);
    mTabs->insertTab(index, label);
    mCombo->insertItem(index, QIcon(), label);
    unblock();
    setCurrentIndex(index);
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
    mTabs->removeTab(index);
    mCombo->removeItem(index);
    unblock();
    updateBar();
    updateCloseButtons();
    updateSplitTabAction();
    removeChildContent(*content);
    if (count() > 0)
        setCurrentIndex(mTabs->currentIndex());
}

void TabContent::prepareBarWidget(QWidget* widget, bool fixedHeight, bool styled)
{
    if (fixedHeight)
        widget->setFixedHeight(barHeight());
    if (styled)
        widget->setStyleSheet(QString::fromLatin1(style_TabContent_barButton));
}

void TabContent::addContentControllerWidget(QWidget* widget, ControllerWidgetPosition position,
    bool fixedHeight, bool styled, ControllerWidgetAlignment alignment)
{
    if (!widget)
        return;
    QBoxLayout* area = nullptr;
    switch (position) {
    case LeftOfTabs:
        area = mLeftArea;
        break;
    case RightOfTabs:
        area = mRightArea;
        break;
    case BarRight:
        area = mBarRightArea;
        break;
    case AbovePages:
        mPageLayout->insertWidget(0, widget);
        break;
    case BelowPages:
        mPageLayout->addWidget(widget);
        break;
    }
    if (area) {
        prepareBarWidget(widget, fixedHeight, styled);
        if (alignment == Append)
            area->addWidget(widget);
        else
            area->insertWidget(0, widget);
    }
    if (auto* controller = dynamic_cast<Controller*>(widget))
        addContentController(controller);
}

void TabContent::addContentControllerWidgetBefore(
    QWidget* widget, QWidget* before, bool fixedHeight, bool styled)
{
    if (!widget || !before)
        return;
    QBoxLayout* barAreas[] = {mLeftArea, mRightArea, mBarRightArea};
    bool placed = false;
    for (QBoxLayout* area : barAreas) {
        const int index = area->indexOf(before);
        if (index >= 0) {
            prepareBarWidget(widget, fixedHeight, styled);
            area->insertWidget(index, widget);
            placed = true;
            break;
        }
    }
    if (!placed) {
        const int index = mPageLayout->indexOf(before);
        if (index < 0)
            return;
        mPageLayout->insertWidget(index, widget);
    }
    if (auto* controller = dynamic_cast<Controller*>(widget))
        addContentController(controller);
}

void TabContent::removeContentControllerWidget(QWidget* widget)
{
    mLeftArea->removeWidget(widget);
    mRightArea->removeWidget(widget);
    mBarRightArea->removeWidget(widget);
    mPageLayout->removeWidget(widget);
}

void TabContent::block()
{
    mTabs->blockSignals(true);
    mCombo->blockSignals(true);
}

void TabContent::unblock()
{
    mTabs->blockSignals(false);
    mCombo->blockSignals(false);
}

void TabContent::updateBar()
{
    if (count() == 0) {
        mTabs->hide();
        mCombo->hide();
        mEmpty->show();
        if (mVoid) {
            mVoid->show();
            mStack->hide();
        }
        return;
    }
    mEmpty->hide();
    if (mVoid)
        mVoid->hide();
    mStack->show();
    bool tabs = false;
    switch (mMode) {
    case Tabs:
        tabs = true;
        break;
    case Combo:
        tabs = false;
        break;
    case Auto:
        tabs = width() - 1 > 139;
        break;
    }
    mTabs->setVisible(tabs);
    mCombo->setVisible(!tabs);
}

void TabContent::updateCloseButtons()
{
    if (mCloseAction)
        mCloseAction->setEnabled(count() > 0);
}

void TabContent::setContentLabel(const QString& label)
{
    WidgetContent::setContentLabel(label);
    mEmpty->setText(label);
}

void TabContent::resizeEvent(QResizeEvent* event)
{
    WidgetContent::resizeEvent(event);
    updateBar();
}

void TabContent::parentContentChanged()
{
    WidgetContent::parentContentChanged();
    updateSplitTabAction();
}

QLabel* TabContent::emptyLabel() const
{
    return mEmpty;
}

QTabBar* TabContent::tabBar() const
{
    return mTabs;
}

QComboBox* TabContent::comboBox() const
{
    return mCombo;
}

QStackedWidget* TabContent::pageStack() const
{
    return mStack;
}

Action* TabContent::closeAction() const
{
    return mCloseAction;
}
