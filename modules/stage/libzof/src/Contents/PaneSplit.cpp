#include "Contents/PaneSplit.h"

#include <ZOF/Contents/ContentHost.h>
#include <ZOF/Contents/ReplaceContent.h>
#include <ZOF/Contents/SplitContent.h>
#include <ZOF/Contents/SplitModes.h>

namespace {

// The widget of a content, for contents that are widgets.
QWidget* widgetOf(Content* content)
{
    return dynamic_cast<QWidget*>(content);
}

// A new split for the pane's place, labelled like the pane.
SplitContent* newSplit(QWidget* parent, Qt::Orientation orientation, WidgetContent* pane)
{
    auto* split = new SplitContent(parent);
    split->setOrientation(orientation);
    split->setContentLabel(pane->contentLabel());
    split->setContentIcon(pane->contentIcon());
    return split;
}

// The new pane made under parent and added to the split, then filled.
WidgetContent* addNewPane(SplitContent* split, QWidget* parent, const PaneSplit::NewPane& newPane)
{
    WidgetContent* copy = newPane.make(parent);
    split->addContent(copy);
    newPane.fill(copy);
    return copy;
}

// A pane straight under the host: the host's page becomes a split of two.
void splitUnderHost(WidgetContent* pane, unsigned int mode, const PaneSplit::NewPane& newPane)
{
    if (mode != SplitModes::SplitHorizontal && mode != SplitModes::SplitVertical)
        return;
    Content* parent = pane->parentContent();
    // The host's widget: the window that the new split stands in.
    QWidget* window = dynamic_cast<ContentHost*>(parent) ? widgetOf(parent) : nullptr;
    auto* replacer = dynamic_cast<ReplaceContent*>(parent);
    if (!window || !replacer)
        return;

    SplitContent* split =
        newSplit(window, mode == SplitModes::SplitHorizontal ? Qt::Vertical : Qt::Horizontal, pane);
    replacer->replaceContent(pane, split);
    split->addContent(pane);
    WidgetContent* copy = addNewPane(split, window, newPane);
    split->setVisible(true);
    pane->setVisible(true);
    copy->setVisible(true);
}

// A pane in a row: beside it in the row, in a new split across the row in
// its place (inner), or beside the row in the row's container (outer).
void splitInSplit(WidgetContent* pane, unsigned int mode, const PaneSplit::NewPane& newPane)
{
    auto* row = dynamic_cast<SplitContent*>(pane->parentContent());
    const bool sideBySide = row->orientation() == Qt::Horizontal;

    const bool beside = (sideBySide && mode == SplitModes::SplitVertical) ||
        (!sideBySide && mode == SplitModes::SplitHorizontal);
    const bool inner = (sideBySide && mode == SplitModes::SplitHorizontalInner) ||
        (!sideBySide && mode == SplitModes::SplitVerticalInner);
    const bool outer = (sideBySide && mode == SplitModes::SplitHorizontalOuter) ||
        (!sideBySide && mode == SplitModes::SplitVerticalOuter);

    if (beside) {
        WidgetContent* copy = addNewPane(row, row, newPane);
        pane->setVisible(true);
        copy->setVisible(true);
        return;
    }

    if (inner) {
        SplitContent* split = newSplit(row, sideBySide ? Qt::Vertical : Qt::Horizontal, pane);
        row->replaceContent(pane, split);
        pane->setParent(split);
        split->addContent(pane);
        WidgetContent* copy = addNewPane(split, split, newPane);
        split->setVisible(true);
        pane->setVisible(true);
        copy->setVisible(true);
        return;
    }

    if (!outer)
        return;
    Content* container = row->parentContent();
    auto* replacer = dynamic_cast<ReplaceContent*>(container);
    if (!replacer)
        return;
    if (auto* containerSplit = dynamic_cast<SplitContent*>(container)) {
        WidgetContent* copy = addNewPane(containerSplit, containerSplit, newPane);
        pane->setVisible(true);
        copy->setVisible(true);
        return;
    }
    SplitContent* split = newSplit(widgetOf(container),
        mode == SplitModes::SplitHorizontalOuter ? Qt::Vertical : Qt::Horizontal, pane);
    replacer->replaceContent(row, split);
    row->setParent(split);
    split->addContent(row);
    WidgetContent* copy = addNewPane(split, split, newPane);
    split->setVisible(true);
    pane->setVisible(true);
    row->setVisible(true);
    copy->setVisible(true);
}

} // namespace

unsigned int PaneSplit::offeredModes(Content* parent)
{
    if (dynamic_cast<ContentHost*>(parent))
        return SplitModes::SplitHorizontal | SplitModes::SplitVertical;
    auto* splitParent = dynamic_cast<SplitContent*>(parent);
    if (!splitParent)
        return 0;
    const bool outer = dynamic_cast<ReplaceContent*>(splitParent->parentContent()) != nullptr;
    if (splitParent->orientation() == Qt::Horizontal)
        return SplitModes::SplitVertical | SplitModes::SplitHorizontalInner |
            (outer ? SplitModes::SplitHorizontalOuter : 0u);
    return SplitModes::SplitHorizontal | SplitModes::SplitVerticalInner |
        (outer ? SplitModes::SplitVerticalOuter : 0u);
}

void PaneSplit::split(WidgetContent* pane, unsigned int mode, const NewPane& newPane)
{
    Content* parent = pane->parentContent();
    if (dynamic_cast<ContentHost*>(parent))
        splitUnderHost(pane, mode, newPane);
    else if (dynamic_cast<SplitContent*>(parent))
        splitInSplit(pane, mode, newPane);
}

bool PaneSplit::close(WidgetContent* pane)
{
    auto* split = dynamic_cast<SplitContent*>(pane->parentContent());
    if (!split)
        return false;

    if (split->count() > 2) {
        split->removeContent(pane);
        pane->deleteLater();
        return true;
    }
    if (split->count() < 2)
        return false;

    // Two panes: the other one takes the split's place in the split's own
    // container. Without a container that can replace a child the tree is
    // left as it is rather than with a pane taken out of it.
    Content* container = split->parentContent();
    auto* replacer = dynamic_cast<ReplaceContent*>(container);
    QWidget* containerWidget = widgetOf(container);
    if (!replacer || !containerWidget)
        return false;

    split->removeContent(pane);
    WidgetContent* remaining = split->content(0);
    if (remaining) {
        split->removeContent(remaining);
        remaining->setParent(containerWidget);
        replacer->replaceContent(split, remaining);
        remaining->show();
    }
    split->deleteLater();
    pane->deleteLater();
    return true;
}
