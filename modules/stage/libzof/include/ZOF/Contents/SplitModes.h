#pragma once

// The ways a pane of tabs splits, which are also the ids of the split menu's
// items. A tab content takes them over as its own names
// (TabContent::SplitHorizontal).
struct SplitModes
{
    enum SplitMode : unsigned int {
        SplitHorizontal = 1,
        SplitVertical = 2,
        SplitHorizontalInner = 4,
        SplitHorizontalOuter = 8,
        SplitVerticalInner = 16,
        SplitVerticalOuter = 32
    };
};
