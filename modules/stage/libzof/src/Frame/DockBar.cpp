/*
 * A vertical splitter of dock tabs that files each added page by its dock id for lookup. While it
 * stands, it is the home that new dock pages are created under. addDockPage either opens a new tab
 * for the page or joins the tab of a page already filed.
 */
#include "Frame/DockBar.h"

#include "Frame/DockPage.h"
#include "Frame/DockTab.h"
#include "Style/Style.h"
#include "Style/ZOFSheets.h"

DockBar::DockBar(QWidget* parent) : QSplitter(Qt::Vertical, parent)
{
    setStyleSheet(Style::expand(QString::fromLatin1(style_DockBar)));
    setHandleWidth(3);
    // Set on construction so that later pages are parented here; the destructor clears it only if
    // no newer bar has taken over.
    DockPage::setHome(this);
}

DockBar::~DockBar()
{
    if (DockPage::home() == this)
        DockPage::setHome(nullptr);
}

DockPage* DockBar::addDockPage(DockPage* page)
{
    if (!page)
        return page;
    auto* tab = new DockTab(this);
    addWidget(tab);
    tab->addDockPage(page);
    mPages[page->dockId()] = page;
    return page;
}

DockPage* DockBar::addDockPage(DockPage* page, const QString& otherId)
{
    if (!page)
        return page;
    auto other = mPages.find(otherId);
    // A filed page that has left its tab has no tab and is treated like an unknown id.
    if (other == mPages.end() || !other->second->dockTab())
        return addDockPage(page);
    other->second->dockTab()->addDockPage(page);
    mPages[page->dockId()] = page;
    return page;
}

DockPage* DockBar::dockPage(const QString& id) const
{
    auto it = mPages.find(id);
    return it == mPages.end() ? nullptr : it->second;
}
