#pragma once

#include <Talvo/SharedSource.h>

// The grid's current record and the user's selection, which lives in the
// source's "SELECTED" column. Clicks and arrow-key steps change the
// selection by one set of rules (ruleFor). The current record is
// remembered by its base index, so that it stays current when the source's
// filter changes the positions under it; while the filter hides it, the
// next shown record (else the last) is current, and it comes back when a
// filter shows it again. No widget: the view routes its events here.
class GridSelection
{
public:
    GridSelection();

    // What a gesture does to the selection at the position it reaches.
    enum class Rule {
        Only, // that record alone is selected; the anchor moves there
        Toggle, // that record flips; the anchor moves there
        Range, // the records from the anchor to there alone; the anchor stays
        AddRange, // the records from the anchor to there are added
        Keep, // the selection stays (only the current record moves)
    };
    enum class Gesture {
        Click,
        Step, // an arrow, page or Home/End key
    };
    // The rule of a gesture with Shift and Control held or not.
    static Rule ruleFor(Gesture gesture, bool shift, bool control);

    // A new source: the first position is current and no record is
    // remembered (then the position stays across filters until a record is
    // made current), the anchor at the first position.
    void setSource(const Talvo::SharedSource& source);
    // The source's records changed (a filter): takes their number and finds
    // the remembered record. True when the current position moved.
    bool follow(int size);

    int size() const { return mSize; }
    int lastPosition() const { return mSize > 0 ? mSize - 1 : 0; }
    int clamped(int position) const;
    int current() const { return mCurrent; }
    int anchor() const { return mAnchor; }
    // Makes a position (brought within the records) current and remembers
    // its record. True when the current position changed.
    bool setCurrent(int position);

    // Applies a rule at a position; false when nothing was written (Keep or
    // no source).
    bool apply(Rule rule, int position);
    void selectAll();
    bool isSelected(int position) const;

private:
    void selectRange(int from, int to);
    void rememberCurrent();
    int positionOfCurrent() const;

    Talvo::SharedSource mSource;
    void* mSelectedKey;
    int mSize = 0;
    int mCurrent = 0;
    int mAnchor = 0;
    unsigned mCurrentBase = 0;
    bool mCurrentKnown = false;
};
