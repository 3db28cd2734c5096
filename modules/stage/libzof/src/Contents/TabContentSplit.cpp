// Closing and splitting of tab contents: how panes are created, nested,
// reused and collapsed in the split contents around a tab content.
#include <ZOF/Contents/TabContent.h>

#include <ZOF/Action.h>
#include <ZOF/ActionVocabulary.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Contents/ReplaceContent.h>
#include <ZOF/Contents/SplitContent.h>
#include <ZOF/ZOF.h>

#include <NexaBase/Logging/Logger.h>

namespace {

// The widget of a content, for contents that are widgets.
QWidget* widgetOf(Content* content)
{
    // Null for a null content or for one that is not a QWidget.
    return dynamic_cast<QWidget*>(content);
}

} // namespace

// The clone copies the label, icon, mode and splitable flag but gets no pages.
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
    // The page is taken out first and deleted later, so it is not destroyed while still in use by
    // the current event.
    removeContent(page);
    page->deleteLater();
    // Closing the last page of a splitable tab content closes its whole pane.
    if (count() == 0 && splitable())
        closeThis();
}

void TabContent::closeThis()
{
    Content* parent = parentContent();
    // A parent content can refuse to let this pane close.
    if (parent && !parent->childContentClosable(this))
        return;
    auto* split = dynamic_cast<SplitContent*>(parent);
    if (!splitable() || !split)
        return;

    // With three or more panes, the split keeps going without this one.
    if (split->count() > 2) {
        split->removeContent(this);
        deleteLater();
        return;
    }
    // A split holding only this pane is left as it is.
    if (split->count() < 2)
        return;

    // Two panes: the other one takes the split's place in the split's own
    // container. Without a container that can replace a child the tree is
    // left as it is rather than with a pane taken out of it.
    Content* container = split->parentContent();
    auto* replacer = dynamic_cast<ReplaceContent*>(container);
    QWidget* containerWidget = widgetOf(container);
    if (!replacer || !containerWidget)
        return;

    // Example: split S holds this pane A and pane B inside container C. A and B are removed, B is
    // reparented to C's widget and takes S's place, and then S and A are deleted later. If S holds
    // nothing else, S is still deleted.
    split->removeContent(this);
    WidgetContent* remaining = split->content(0);
    if (remaining) {
        split->removeContent(remaining);
        remaining->setParent(containerWidget);
        replacer->replaceContent(split, remaining);
        remaining->show();
    }
    split->deleteLater();
    deleteLater();
}

void TabContent::updateSplitTabAction()
{
    Action* split = action(QString::fromLatin1(ActionType::SPLIT_TAB_ACTION), true);
    if (!split)
        return;
    split->setVisible(splitable());
    // At least two pages are needed because a split moves one page out and one has to remain,
    // which splitCurrent also checks.
    split->setEnabled(count() >= 2);

    // Under the window, both plain splits are offered. In a Horizontal split, SplitVertical
    // (beside) and SplitHorizontalInner are offered, plus SplitHorizontalOuter when the split's
    // parent can replace children; a Vertical split offers the mirror set. Any other parent leaves
    // the mask at 0, and no message is sent.
    unsigned int mask = 0;
    Content* parent = parentContent();
    if (dynamic_cast<ZOF*>(parent)) {
        mask = SplitHorizontal | SplitVertical;
    } else if (auto* splitParent = dynamic_cast<SplitContent*>(parent)) {
        const bool outer = dynamic_cast<ReplaceContent*>(splitParent->parentContent()) != nullptr;
        if (splitParent->orientation() == Qt::Horizontal)
            mask = SplitVertical | SplitHorizontalInner | (outer ? SplitHorizontalOuter : 0u);
        else
            mask = SplitHorizontal | SplitVerticalInner | (outer ? SplitVerticalOuter : 0u);
    }
    if (mask == 0)
        return;
    // The offered modes go out on the split action's message sender through the OfferedModes
    // channel.
    Message<unsigned int> message(mask, SplitChannel::OfferedModes);
    split->messageSender().dispatch(message);
}

TabContent* TabContent::movePageToClone(WidgetContent* page, QWidget* cloneParent)
{
    // The page leaves this pane before the empty clone is made; callers add the page to the clone.
    removeContent(page);
    TabContent* copy = clone(cloneParent);
    return copy;
}

void TabContent::splitCurrent(uint split_mode)
{
    // Every requested mode is logged through the failure logger.
    NexaBase::Logging::failure() << "split_mode: " << split_mode;

    WidgetContent* page = currentContent();
    // Nothing happens without a current page, with fewer than two pages, or when splitting is off;
    // other parent types are ignored.
    if (!splitable() || count() < 2 || !page)
        return;
    Content* parent = parentContent();
    if (dynamic_cast<ZOF*>(parent))
        splitUnderWindow(split_mode, page);
    else if (dynamic_cast<SplitContent*>(parent))
        splitInSplit(split_mode, page);
}

void TabContent::splitUnderWindow(uint mode, WidgetContent* page)
{
    // Under the window, only the two plain modes apply.
    if (mode != SplitHorizontal && mode != SplitVertical)
        return;
    auto* window = dynamic_cast<ZOF*>(parentContent());
    auto* replacer = dynamic_cast<ReplaceContent*>(parentContent());
    if (!window || !replacer)
        return;

    auto* split = new SplitContent(window);
    // SplitHorizontal gives a Qt::Vertical split and SplitVertical a Qt::Horizontal one, matching
    // splitInSplit, where a Horizontal row takes SplitVertical as the beside mode.
    split->setOrientation(mode == SplitHorizontal ? Qt::Vertical : Qt::Horizontal);
    split->setContentLabel(contentLabel());
    split->setContentIcon(contentIcon());
    // The split takes this pane's place before this pane is added to it, followed by the clone
    // holding the moved page.
    replacer->replaceContent(this, split);
    split->addContent(this);
    TabContent* copy = movePageToClone(page, window);
    split->addContent(copy);
    copy->addContent(page);
    split->setVisible(true);
    setVisible(true);
    copy->setVisible(true);
}

void TabContent::splitInSplit(uint mode, WidgetContent* page)
{
    // This is called only when the parent is a SplitContent, so row is not null here.
    auto* row = dynamic_cast<SplitContent*>(parentContent());
    const bool sideBySide = row->orientation() == Qt::Horizontal;

    // Beside means the mode runs across the row, so the clone joins this same row at its end.
    // Inner nests a perpendicular split in this pane's place. Outer splits around the whole row.
    const bool beside =
        (sideBySide && mode == SplitVertical) || (!sideBySide && mode == SplitHorizontal);
    const bool inner =
        (sideBySide && mode == SplitHorizontalInner) || (!sideBySide && mode == SplitVerticalInner);
    const bool outer =
        (sideBySide && mode == SplitHorizontalOuter) || (!sideBySide && mode == SplitVerticalOuter);

    if (beside) {
        TabContent* copy = movePageToClone(page, row);
        row->addContent(copy);
        copy->addContent(page);
        setVisible(true);
        copy->setVisible(true);
        return;
    }

    if (inner) {
        auto* split = new SplitContent(row);
        split->setOrientation(sideBySide ? Qt::Vertical : Qt::Horizontal);
        split->setContentLabel(contentLabel());
        split->setContentIcon(contentIcon());
        // The nested split replaces this pane in the row, and then this pane is reparented into
        // the split.
        row->replaceContent(this, split);
        setParent(split);
        split->addContent(this);
        TabContent* copy = movePageToClone(page, split);
        split->addContent(copy);
        copy->addContent(page);
        split->setVisible(true);
        setVisible(true);
        copy->setVisible(true);
        return;
    }

    // Modes that match none of the three cases are ignored.
    if (!outer)
        return;
    Content* container = row->parentContent();
    auto* replacer = dynamic_cast<ReplaceContent*>(container);
    if (!replacer)
        return;
    // When the row's container is itself a split, the clone is simply appended to it.
    if (auto* containerSplit = dynamic_cast<SplitContent*>(container)) {
        TabContent* copy = movePageToClone(page, containerSplit);
        containerSplit->addContent(copy);
        copy->addContent(page);
        setVisible(true);
        copy->setVisible(true);
        return;
    }
    // Otherwise a new split wraps the row in its container; SplitHorizontalOuter gives
    // Qt::Vertical, and any other outer mode gives Qt::Horizontal.
    auto* split = new SplitContent(widgetOf(container));
    split->setOrientation(mode == SplitHorizontalOuter ? Qt::Vertical : Qt::Horizontal);
    split->setContentLabel(contentLabel());
    split->setContentIcon(contentIcon());
    replacer->replaceContent(row, split);
    row->setParent(split);
    split->addContent(row);
    TabContent* copy = movePageToClone(page, split);
    split->addContent(copy);
    copy->addContent(page);
    split->setVisible(true);
    setVisible(true);
    row->setVisible(true);
    copy->setVisible(true);
}
