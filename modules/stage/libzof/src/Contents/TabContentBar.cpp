/*
 * Builds a tab content's bar as one horizontal row: three zero-margin areas for controller widgets
 * placed around the empty label, the tab bar and the combo box, with an expanding spacer before
 * the last area. Every page entry is written to both the tab bar and the combo box at the same
 * index, so the two stay index-aligned as long as entries change only through insertEntry and
 * removeEntry. showEmpty and showEntries decide which of the three middle widgets is visible.
 * addScrollArrows puts two hidden push buttons into the side areas and wires each one to one of
 * the tab bar's own scroll buttons.
 */
#include "Contents/TabContentBar.h"

#include <ZOF/Contents/TabContentStyle.h>
#include "Contents/TabScrollEventFiler.h"
#include "Style/Style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// The style variable BAR_HEIGHT: the height of the bar's label, tabs, combo
// box and of the widgets put into it with a fixed height.
int barHeight()
{
    QVariant height = Style::var(QStringLiteral("BAR_HEIGHT"));
    // When the style defines no BAR_HEIGHT, the bar is 23 pixels high.
    return height.isValid() ? height.toInt() : 23;
}

// Turns a Latin-1 sheet constant into a QString and runs it through Style::expand, which is done
// for every sheet that uses $[...] variables.
QString expanded(const char* sheet)
{
    return Style::expand(QString::fromLatin1(sheet));
}

QHBoxLayout* newArea()
{
    // The caller owns the new layout until it is added with addLayout; zero margins and spacing
    // let area widgets sit flush against each other.
    auto* area = new QHBoxLayout;
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    return area;
}

} // namespace

TabContentBar::TabContentBar(QWidget* parent) : QFrame(parent)
{
    const int height = barHeight();

    setObjectName(QStringLiteral("TabContent_bar"));
    // An Ignored horizontal policy lets the parent layout set the bar's width, so a long row of
    // tabs does not widen the bar.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setStyleSheet(expanded(style_TabContent_bar));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    mEmpty = new QLabel(this);
    mEmpty->setObjectName(QStringLiteral("TabContent_empty"));
    mEmpty->setMinimumHeight(height);
    mEmpty->setMaximumHeight(height);
    mEmpty->setMinimumWidth(80);
    mEmpty->setStyleSheet(expanded(style_TabContent_empty));

    mTabs = new QTabBar(this);
    mTabs->setObjectName(QStringLiteral("TabContent_tab"));
    // The bar frame draws the bottom line itself, so the tab bar draws no base of its own.
    mTabs->setDrawBase(false);
    // Tabs that do not fit are scrolled rather than squeezed. The tab bar's own scroll buttons are
    // reduced to 1px by the tab sheet, and addScrollArrows supplies visible ones.
    mTabs->setUsesScrollButtons(true);
    mTabs->setMinimumHeight(height);
    mTabs->setMaximumHeight(height);
    mTabs->setMinimumWidth(100);
    mTabs->setStyleSheet(expanded(style_TabContent_tab));

    mCombo = new QComboBox(this);
    mCombo->setObjectName(QStringLiteral("TabContent_combo"));
    mCombo->setMinimumHeight(height);
    mCombo->setMaximumHeight(height);
    mCombo->setMinimumWidth(80);
    mCombo->setStyleSheet(expanded(style_TabContent_combo));

    // The areas are created and filled in enum order, so mAreas[LeftOfTabs], [RightOfTabs] and
    // [BarRight] run from left to right.
    for (QHBoxLayout*& area : mAreas)
        area = newArea();
    layout->addLayout(mAreas[LeftOfTabs]);
    // Bottom alignment keeps the label, tabs and combo box resting on the bar's bottom border.
    layout->addWidget(mEmpty, 0, Qt::AlignBottom);
    layout->addWidget(mTabs, 0, Qt::AlignBottom);
    layout->addWidget(mCombo, 0, Qt::AlignBottom);
    layout->addLayout(mAreas[RightOfTabs]);
    // The expanding spacer pushes the BarRight area to the bar's right end.
    layout->addItem(new QSpacerItem(5, 15, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    layout->addLayout(mAreas[BarRight]);
}

QLabel* TabContentBar::emptyLabel() const
{
    return mEmpty;
}

QTabBar* TabContentBar::tabBar() const
{
    return mTabs;
}

QComboBox* TabContentBar::comboBox() const
{
    return mCombo;
}

void TabContentBar::prepareWidget(QWidget* widget, bool fixedHeight, bool styled)
{
    if (fixedHeight)
        widget->setFixedHeight(barHeight());
    if (styled)
        widget->setStyleSheet(QString::fromLatin1(style_TabContent_barButton));
}

void TabContentBar::addToArea(
    QWidget* widget, Area area, bool fixedHeight, bool styled, bool append)
{
    prepareWidget(widget, fixedHeight, styled);
    // Appending puts the widget after the area's other widgets; otherwise it goes in at index 0,
    // in front of them.
    if (append)
        mAreas[area]->addWidget(widget);
    else
        mAreas[area]->insertWidget(0, widget);
}

bool TabContentBar::insertBefore(QWidget* widget, QWidget* before, bool fixedHeight, bool styled)
{
    // Areas are searched from left to right, and the first one whose indexOf finds `before` (index
    // 0 or more) gets the widget.
    for (QHBoxLayout* area : mAreas) {
        const int index = area->indexOf(before);
        if (index >= 0) {
            prepareWidget(widget, fixedHeight, styled);
            area->insertWidget(index, widget);
            return true;
        }
    }
    return false;
}

void TabContentBar::removeFromAreas(QWidget* widget)
{
    // removeWidget does nothing in the areas that do not hold the widget.
    for (QHBoxLayout* area : mAreas)
        area->removeWidget(widget);
}

void TabContentBar::insertEntry(int index, const QString& label)
{
    // The tab and the combo item share one index so that the tab bar and the combo box stay
    // aligned; the combo item gets an empty icon.
    mTabs->insertTab(index, label);
    mCombo->insertItem(index, QIcon(), label);
}

void TabContentBar::removeEntry(int index)
{
    mTabs->removeTab(index);
    mCombo->removeItem(index);
}

void TabContentBar::setCurrentEntry(int index)
{
    // Both setCurrentIndex calls emit change signals unless block() was called first.
    mTabs->setCurrentIndex(index);
    mCombo->setCurrentIndex(index);
}

int TabContentBar::currentEntry() const
{
    // Only the tab bar is read; this relies on the combo box being kept at the same index.
    return mTabs->currentIndex();
}

void TabContentBar::block()
{
    mTabs->blockSignals(true);
    mCombo->blockSignals(true);
}

void TabContentBar::unblock()
{
    mTabs->blockSignals(false);
    mCombo->blockSignals(false);
}

void TabContentBar::showEmpty()
{
    // Only the empty label stays visible.
    mTabs->hide();
    mCombo->hide();
    mEmpty->show();
}

void TabContentBar::showEntries(bool tabs)
{
    mEmpty->hide();
    // Exactly one of the tab bar and the combo box is shown.
    mTabs->setVisible(tabs);
    mCombo->setVisible(!tabs);
}

void TabContentBar::addScrollArrows(QObject* filterOwner)
{
    struct Arrow
    {
        const char* icon;
        Area area;
        const char* sheet;
    };
    // The left arrow goes into LeftOfTabs and the right arrow into RightOfTabs, each with its own
    // sheet.
    const Arrow arrows[2] = {{"zof|tab_arrow_left.svg", LeftOfTabs, style_TabContent_arrowLeft},
        {"zof|tab_arrow_right.svg", RightOfTabs, style_TabContent_arrowRight}};
    QPushButton* buttons[2];
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(this);
        button->setIconSize(QSize(16, 20));
        button->setIcon(Style::qicon(QString::fromLatin1(arrows[i].icon)));
        // Auto-repeat re-emits clicked while the button is held down, so scrolling continues.
        button->setAutoRepeat(true);
        button->hide();
        // The button is appended with the bar's height but without the bar-button sheet, and its
        // arrow sheet is set right after.
        addToArea(button, arrows[i].area, true, false, true);
        button->setStyleSheet(expanded(arrows[i].sheet));
        buttons[i] = button;
    }

    // The tab bar's scroll buttons are its tool buttons, the left one first.
    const QList<QToolButton*> scrollButtons =
        mTabs->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    // Buttons are paired by position, and if fewer than two tool buttons are found, only those are
    // paired.
    for (int i = 0; i < 2 && i < scrollButtons.size(); ++i) {
        scrollButtons[i]->installEventFilter(
            new TabScrollEventFiler(filterOwner, buttons[i], scrollButtons[i]));
        // A click on the visible arrow is forwarded as a click on the tab bar's hidden scroll
        // button.
        connect(buttons[i], SIGNAL(clicked()), scrollButtons[i], SLOT(click()));
    }
}
