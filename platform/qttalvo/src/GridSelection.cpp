#include "GridSelection.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>

#include <algorithm>

GridSelection::GridSelection() : mSelectedKey(Talvo::Source::getDataKey("SELECTED")) { }

GridSelection::Rule GridSelection::ruleFor(Gesture gesture, bool shift, bool control)
{
    // A click with Control flips its record; a step with Control only moves
    // (Space flips the current record). Shift reaches from the anchor, a
    // click with both adds that reach.
    struct Row
    {
        Gesture gesture;
        bool shift, control;
        Rule rule;
    } static const rules[] = {
        {Gesture::Click, false, false, Rule::Only},
        {Gesture::Click, true, false, Rule::Range},
        {Gesture::Click, false, true, Rule::Toggle},
        {Gesture::Click, true, true, Rule::AddRange},
        {Gesture::Step, false, false, Rule::Only},
        {Gesture::Step, true, false, Rule::Range},
        {Gesture::Step, false, true, Rule::Keep},
        {Gesture::Step, true, true, Rule::Keep},
    };
    for (const Row& row : rules)
        if (row.gesture == gesture && row.shift == shift && row.control == control)
            return row.rule;
    return Rule::Keep;
}

void GridSelection::setSource(const Talvo::SharedSource& source)
{
    mSource = source;
    mCurrent = 0;
    mCurrentKnown = false;
    mAnchor = 0;
}

bool GridSelection::follow(int size)
{
    mSize = size;
    const int before = mCurrent;
    mCurrent = std::max(0, std::min(positionOfCurrent(), lastPosition()));
    return mCurrent != before;
}

int GridSelection::clamped(int position) const
{
    return std::max(0, std::min(position, lastPosition()));
}

bool GridSelection::setCurrent(int position)
{
    const int target = clamped(position);
    const bool changed = target != mCurrent;
    mCurrent = target;
    rememberCurrent();
    return changed;
}

bool GridSelection::apply(Rule rule, int position)
{
    if (!mSource || rule == Rule::Keep)
        return false;
    Talvo::Source& source = *mSource;
    const NexaBase::ScalarAny<bool> yes(true), no(false);
    switch (rule) {
    case Rule::Only:
        source.setData(mSelectedKey, no);
        source.setData(unsigned(position), mSelectedKey, yes);
        mAnchor = position;
        break;
    case Rule::Toggle:
        source.setData(unsigned(position), mSelectedKey, isSelected(position) ? no : yes);
        mAnchor = position;
        break;
    case Rule::Range:
        source.setData(mSelectedKey, no);
        selectRange(mAnchor, position);
        break;
    case Rule::AddRange:
        selectRange(mAnchor, position);
        break;
    case Rule::Keep:
        break;
    }
    return true;
}

void GridSelection::selectAll()
{
    if (mSource)
        mSource->setData(mSelectedKey, NexaBase::ScalarAny<bool>(true));
}

bool GridSelection::isSelected(int position) const
{
    return mSource && mSource->hasData(unsigned(position), mSelectedKey) &&
        mSource->getData(unsigned(position), mSelectedKey).toBool();
}

void GridSelection::selectRange(int from, int to)
{
    const NexaBase::ScalarAny<bool> yes(true);
    for (int position = std::min(from, to); position <= std::max(from, to); ++position)
        mSource->setData(unsigned(position), mSelectedKey, yes);
}

void GridSelection::rememberCurrent()
{
    mCurrentKnown = mSource && mCurrent < mSize &&
        mSource->convertIndexToBaseIndex(unsigned(mCurrent), mCurrentBase);
}

// The position of the remembered record in the source as it is now; while
// the filter hides it, the first shown record after it, else the last. The
// record is kept, so that it comes back when the filter does.
int GridSelection::positionOfCurrent() const
{
    if (!mSource || !mCurrentKnown)
        return mCurrent;
    Talvo::URId id = 0;
    unsigned position = 0;
    if (mSource->convertBaseIndexToURId(mCurrentBase, id) &&
        mSource->convertURIdToIndex(id, position) && int(position) < mSize)
        return int(position);
    for (int shown = 0; shown < mSize; ++shown) {
        unsigned base = 0;
        if (mSource->convertIndexToBaseIndex(unsigned(shown), base) && base > mCurrentBase)
            return shown;
    }
    return lastPosition();
}
