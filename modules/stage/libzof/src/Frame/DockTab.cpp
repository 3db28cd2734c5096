/*
 * A pane of the dock bar: a row of page buttons over a stack that shows one page at a time.
 * addDockPage links a page to the tab, puts its button in the row and in an exclusive button
 * group, and makes the page current. removeDockPage undoes those steps. showDockPage, reached
 * through a page's showRequested, makes a page current.
 */
#include "Frame/DockTab.h"

#include "Frame/DockPage.h"
#include "Style/ZOFSheets.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

DockTab::DockTab(QWidget* parent)
    : QWidget(parent),
      mButtonRow(new QHBoxLayout),
      mStack(new QStackedWidget(this)),
      mGroup(new QButtonGroup(this))
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    mButtonRow->setContentsMargins(0, 0, 0, 0);
    mButtonRow->setSpacing(0);
    top->addLayout(mButtonRow);
    auto* spacer = new QFrame(this);
    spacer->setStyleSheet(QString::fromLatin1(style_DockPageSpacer));
    spacer->setMinimumWidth(10);
    spacer->show();
    // Stretch 1 gives the spacer all free width, so the buttons pack to the left.
    top->addWidget(spacer, 1);
    root->addLayout(top);
    root->addWidget(mStack);
}

void DockTab::addDockPage(DockPage* page)
{
    if (!page)
        return;
    page->setDockTab(this);
    // UniqueConnection keeps a page added twice from being shown twice per click.
    connect(page, &DockPage::showRequested, this, &DockTab::showDockPage, Qt::UniqueConnection);
    mButtonRow->addWidget(page->dockButton());
    mStack->addWidget(page);
    mStack->setCurrentWidget(page);
    mGroup->addButton(page->dockButton());
    page->setDockVisible(true);
    // The newest page becomes current; the exclusive group unchecks the previous page's button.
    page->dockButton()->setChecked(true);
}

void DockTab::removeDockPage(DockPage* page)
{
    // A page from another tab is ignored, so a tab never unlinks a page it does not hold.
    if (!page || mStack->indexOf(page) < 0)
        return;
    page->setDockTab(nullptr);
    disconnect(page, &DockPage::showRequested, this, &DockTab::showDockPage);
    mButtonRow->removeWidget(page->dockButton());
    mGroup->removeButton(page->dockButton());
    // The page is removed, not deleted; it stays a child of the stack.
    mStack->removeWidget(page);
    page->setDockVisible(false);
}

void DockTab::showDockPage(DockPage* page)
{
    if (!page || mStack->indexOf(page) < 0)
        return;
    mStack->setCurrentWidget(page);
    // Only the page being shown is marked visible; the page it replaces keeps its dockVisible
    // flag.
    page->setDockVisible(true);
}

QStackedWidget* DockTab::pageStack() const
{
    return mStack;
}
