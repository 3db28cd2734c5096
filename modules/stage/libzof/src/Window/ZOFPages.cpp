// The pages of the main window: adding, inserting, switching, replacing,
// and choosing the one that opens a file.

#include <ZOF/Window/ZOF.h>

#include <ZOF/Contents/WidgetContent.h>
#include "Frame/DockBar.h"
#include "Frame/PageButton.h"
#include "Window/ChooseZOFActionDialog.h"
#include "Window/ZOF.h"
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <QButtonGroup>
#include <QDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Finds the button by the object name PageButton::nameFor gives the page, searching direct
// children of pages only; returns null when no button carries that name.
PageButton* ZOF::Implementation::pageButton(WidgetContent* page) const
{
    return pages->findChild<PageButton*>(PageButton::nameFor(page), Qt::FindDirectChildrenOnly);
}

PageButton* ZOF::Implementation::createPageButton(WidgetContent* page, int index)
{
    auto* button = new PageButton(page, pages);
    QObject::connect(button, &PageButton::pageChosen, window, &ZOF::setCurrentContent);
    // Only the first button filed gets the top mark here; later ones change it only when
    // insertContent puts a page at index 0.
    if (pageGroup->buttons().isEmpty())
        button->setTop(true);
    // Index -1 appends. Otherwise buttons go in at the same index as their pages in the stack, so
    // layout order follows page order.
    pagesLayout->insertWidget(index, button);
    pageGroup->addButton(button->button());
    return button;
}

void ZOF::Implementation::showPage(int index)
{
    // content() returns null for an out-of-range index, so a bad index changes nothing.
    WidgetContent* page = window->content(index);
    if (!page)
        return;
    // Page 0 hides the dock bar; every other page shows it.
    dockBar->setVisible(index != 0);
    stack->setCurrentWidget(page);
    page->show();
    PageButton* button = pageButton(page);
    if (!button)
        return;
    button->setChecked(true);
    // The selector matches the ZOFCentral object name set in setup, so the central background
    // follows the shown page.
    central->setStyleSheet(
        QStringLiteral("QWidget#ZOFCentral { background: %1; }").arg(page->getCentralBackground()));
}

void ZOF::addContent(WidgetContent* page)
{
    insertContent(count(), page);
}

void ZOF::insertContent(int index, WidgetContent* page)
{
    // Null pages and pages already in the stack are ignored, so a page is never filed twice.
    if (!page || indexOf(page) >= 0)
        return;
    page->setTop(true);
    // Example: with 3 pages, index 3 or -1 appends, while index 1 inserts before the current
    // second page.
    const bool append = index < 0 || index >= count();
    if (append) {
        mImpl->stack->addWidget(page);
        mImpl->stack->setCurrentWidget(page);
        mImpl->createPageButton(page, -1);
        addChildContent(*page);
        return;
    }
    mImpl->stack->insertWidget(index, page);
    mImpl->stack->setCurrentWidget(page);
    PageButton* created = mImpl->createPageButton(page, index);
    addChildContent(*page);
    // Putting a page first moves the top mark: the new button gets it and every other button loses
    // it.
    if (index == 0) {
        for (PageButton* button :
            mImpl->pages->findChildren<PageButton*>(QString(), Qt::FindDirectChildrenOnly))
            button->setTop(button == created);
    }
}

int ZOF::indexOf(WidgetContent* page) const
{
    return page ? mImpl->stack->indexOf(page) : -1;
}

WidgetContent* ZOF::content(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return dynamic_cast<WidgetContent*>(mImpl->stack->widget(index));
}

int ZOF::count() const
{
    return mImpl->stack->count();
}

int ZOF::currentIndex() const
{
    return mImpl->stack->currentIndex();
}

WidgetContent* ZOF::currentContent() const
{
    return content(currentIndex());
}

void ZOF::setCurrentIndex(int index)
{
    WidgetContent* page = content(index);
    if (!page)
        return;
    mImpl->showPage(index);
    // Shows and then activates; childContentActivated calls only showPage, so the page is not
    // activated twice.
    page->activateContent();
}

void ZOF::setCurrentContent(WidgetContent* page)
{
    const int index = indexOf(page);
    if (index >= 0)
        setCurrentIndex(index);
}

void ZOF::replaceContent(WidgetContent* old, WidgetContent* replacement)
{
    const int index = indexOf(old);
    if (index < 0 || !replacement || replacement == old)
        return;
    PageButton* button = mImpl->pageButton(old);
    if (!button)
        return;

    // The existing button is kept and handed the replacement, so its place in the side column
    // stays the same.
    mImpl->stack->removeWidget(old);
    mImpl->stack->insertWidget(index, replacement);
    button->setContent(replacement);

    old->setParentContent(nullptr);
    old->setTop(false);
    replacement->setParentContent(this);
    replacement->setTop(true);

    // Selecting by index again puts the replacement in front, since removing the old page moved
    // the stack's current widget.
    mImpl->stack->setCurrentIndex(index);
    old->hide();
    // Without a parent, the old page leaves the window's widget tree and is no longer deleted with
    // the window.
    old->setParent(nullptr);

    removeChildContent(*old);
    addChildContent(*replacement);
}

bool ZOF::childContentClosable(Content*)
{
    // No page of the main window may be closed.
    return false;
}

void ZOF::childContentActivated(Content* child)
{
    // Base handling runs first; then, if the activated child is one of the pages, it is brought to
    // the front without a second activation.
    Content::childContentActivated(child);
    auto* page = dynamic_cast<WidgetContent*>(child);
    const int index = indexOf(page);
    if (index >= 0)
        mImpl->showPage(index);
}

FileOpenAction* ZOF::choosePage(std::map<Content*, FileOpenAction*>& pages, const QString& fileName)
{
    ChooseZOFActionDialog dialog(this, pages, fileName);
    // Anything but Accepted, such as closing the dialog, yields null.
    if (ZOFDialogs::execDialog(dialog) != QDialog::Accepted)
        return nullptr;
    return dialog.fileOpenAction();
}
