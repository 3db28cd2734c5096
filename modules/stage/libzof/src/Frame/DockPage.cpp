/*
 * A framed page with a checkable button, both created under the static home widget and kept hidden
 * until a DockTab adopts them. The tab sets itself through setDockTab and listens to
 * showRequested. buttonClicked emits that signal only while a tab is set. setDockVisible shows or
 * hides the page and its button together.
 */
#include "Frame/DockPage.h"

#include "Style/ZOFSheets.h"

#include <QPushButton>

// Null until a dock bar is built; a page created meanwhile has no parent, and neither does its
// button.
QWidget* DockPage::mHome = nullptr;

DockPage::DockPage(const QString& name, const QString& id)
    : QFrame(mHome),
      mDockVisible(false),
      mId(id),
      mName(name),
      mTab(nullptr),
      mButton(new QPushButton(mHome))
{
    setObjectName(QStringLiteral("DockPage"));
    setStyleSheet(QString::fromLatin1(style_DockPage));
    mButton->setCheckable(true);
    mButton->setText(name);
    mButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    mButton->setStyleSheet(QString::fromLatin1(style_DockPageButton));
    connect(mButton, &QPushButton::clicked, this, &DockPage::buttonClicked);
    // The splitter takes every new child widget as a pane: until a tab
    // takes the page and its button in, they stay hidden there.
    setVisible(false);
    mButton->setVisible(false);
}

QString DockPage::dockId() const
{
    return mId;
}

QString DockPage::dockName() const
{
    return mName;
}

QPushButton* DockPage::dockButton() const
{
    return mButton;
}

DockTab* DockPage::dockTab() const
{
    return mTab;
}

void DockPage::setDockTab(DockTab* tab)
{
    mTab = tab;
}

bool DockPage::dockVisible() const
{
    return mDockVisible;
}

void DockPage::setDockVisible(bool visible)
{
    mDockVisible = visible;
    // dockVisible matches the real visibility only while the page is shown and hidden through this
    // method.
    setVisible(visible);
    mButton->setVisible(visible);
}

QWidget* DockPage::home()
{
    return mHome;
}

void DockPage::setHome(QWidget* bar)
{
    mHome = bar;
}

void DockPage::buttonClicked()
{
    // A page outside any tab ignores clicks on its button.
    if (mTab)
        emit showRequested(this);
}
