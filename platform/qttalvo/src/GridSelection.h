#pragma once

#include <Talvo/SharedSource.h>
#include <Talvo/URId.h>

// The grid's current record and the user's selection, which lives in the
// source's "SELECTED" column. Clicks and arrow-key steps change the
// selection by one set of rules (ruleFor). The current record is
// remembered by its base index, so that it stays current when the source's
// filter changes the positions under it; while the filter hides it, the
// next shown record (else the last) is current, and it comes back when a
// filter shows it again. The anchor, where a Shift range starts, is a
// record too and follows it alike; while the filter hides it, a range
// starts from the current record, which then becomes the anchor. Every
// position written is one of the records shown. No widget: the view routes
// its events here.
class GridSelection
{
public:
    GridSelection();

    // What a gesture does to the selection at the position it reaches.
    enum class Rule {
        Only, // that record alone is selected; the anchor moves there
        Toggle, // that record flips; the anchor moves there
        Range, // the records from the anchor to there alone; the anchor stays
        // (the current record when the anchor's record is not shown)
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
    // made current); nor is an anchor (a range starts from the current
    // record until a click or step sets one).
    void setSource(const Talvo::SharedSource& source);
    // The source's records changed (a filter): takes their number and finds
    // the remembered record. True when the current position moved.
    bool follow(int size);

    int size() const { return mSize; }
    int lastPosition() const { return mSize > 0 ? mSize - 1 : 0; }
    int clamped(int position) const;
    int current() const { return mCurrent; }
    // The position a range starts from now: the anchor's record where it is
    // shown, else the current position.
    int anchor() const;
    // Makes a position (brought within the records) current and remembers
    // its record. True when the current position changed.
    bool setCurrent(int position);

    // Applies a rule at a position (brought within the records shown);
    // false when nothing was written (Keep, no source or no record shown).
    // Call it before the gesture makes its position current: a range whose
    // anchor is hidden starts from the current record.
    bool apply(Rule rule, int position);
    void selectAll();
    bool isSelected(int position) const;

private:
    void selectRange(int from, int to);
    // The records shown: the size followed, as far as the source still
    // holds them.
    int shownCount() const;
    void setAnchor(int position);
    // The anchor as a position, or -1 when its record is not shown.
    int shownAnchor() const;
    void rememberCurrent();
    int positionOfCurrent() const;
    // The position of a record id in the records shown, or -1.
    int shownPosition(Talvo::URId id) const;

    Talvo::SharedSource mSource;
    void* mSelectedKey;
    int mSize = 0;
    int mCurrent = 0;
    unsigned mCurrentBase = 0;
    bool mCurrentKnown = false;
    Talvo::URId mAnchorId = 0;
    bool mAnchorKnown = false;
};
