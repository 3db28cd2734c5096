#pragma once

#include <functional>

class Content;
class QWidget;
class WidgetContent;

// The surgery of the split contents around a pane: which split modes a pane
// is offered where it stands, where the new pane goes when it splits, and
// how it leaves its split again. Panes are nested in split contents under a
// content host (the window) or under a container that can replace a child;
// the pane itself is made and filled by its owner through NewPane, so that
// this knows only the tree.
class PaneSplit
{
public:
    struct NewPane
    {
        // Takes the moving page out of the splitting pane and makes an empty
        // pane like it under parent.
        std::function<WidgetContent*(QWidget* parent)> make;
        // Puts the moving page into the new pane, once the pane is placed.
        std::function<void(WidgetContent* pane)> fill;
    };

    // The split modes (a SplitModes mask) offered to a pane whose parent is
    // given; 0 when a pane there cannot split.
    static unsigned int offeredModes(Content* parent);
    // Splits the pane by mode, when its parent allows that mode; a mode that
    // does not fit where the pane stands changes nothing.
    static void split(WidgetContent* pane, unsigned int mode, const NewPane& newPane);
    // Takes the pane out of its split and deletes it later. With two panes
    // the other one takes the split's place; without a split, or a container
    // that can replace the split, nothing changes. False when the pane was
    // left where it is.
    static bool close(WidgetContent* pane);
};
