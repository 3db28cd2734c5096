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
    mAnchorKnown = false;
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

int GridSelection::anchor() const
{
    const int shown = shownAnchor();
    return shown >= 0 ? shown : std::max(0, std::min(mCurrent, shownCount() - 1));
}

bool GridSelection::apply(Rule rule, int position)
{
    if (!mSource || rule == Rule::Keep || shownCount() == 0)
        return false;
    position = std::max(0, std::min(position, shownCount() - 1));
    Talvo::Source& source = *mSource;
    const NexaBase::ScalarAny<bool> yes(true), no(false);
    switch (rule) {
    case Rule::Only:
        source.setData(mSelectedKey, no);
        source.setData(unsigned(position), mSelectedKey, yes);
        setAnchor(position);
        break;
    case Rule::Toggle:
        source.setData(unsigned(position), mSelectedKey, isSelected(position) ? no : yes);
        setAnchor(position);
        break;
    case Rule::Range:
    case Rule::AddRange: {
        // A range whose anchor the filter hides starts from the current
        // record, which holds the anchor from then on.
        const int from = anchor();
        setAnchor(from);
        if (rule == Rule::Range)
            source.setData(mSelectedKey, no);
        selectRange(from, position);
        break;
    }
    case Rule::Keep:
        break;
    }
    return true;
}

void GridSelection::selectAll()
{
    if (!mSource)
        return;
    // Only the records shown: those a filter hides keep their state. With
    // nothing hidden the whole column is written at once.
    if (mSource->size() == mSource->base_size())
        mSource->setData(mSelectedKey, NexaBase::ScalarAny<bool>(true));
    else
        selectRange(0, shownCount() - 1);
}

bool GridSelection::isSelected(int position) const
{
    return mSource && mSource->hasData(unsigned(position), mSelectedKey) &&
        mSource->getData(unsigned(position), mSelectedKey).toBool();
}

void GridSelection::selectRange(int from, int to)
{
    const NexaBase::ScalarAny<bool> yes(true);
    const int first = std::max(0, std::min(from, to));
    const int last = std::min(shownCount() - 1, std::max(from, to));
    for (int position = first; position <= last; ++position)
        mSource->setData(unsigned(position), mSelectedKey, yes);
}

int GridSelection::shownCount() const
{
    return mSource ? std::min(mSize, int(mSource->size())) : 0;
}

void GridSelection::setAnchor(int position)
{
    mAnchorKnown = mSource && position >= 0 && position < shownCount() &&
        mSource->convertIndexToURId(unsigned(position), mAnchorId);
}

int GridSelection::shownAnchor() const
{
    return mAnchorKnown ? shownPosition(mAnchorId) : -1;
}

int GridSelection::shownPosition(Talvo::URId id) const
{
    unsigned position = 0;
    if (!mSource || !mSource->convertURIdToIndex(id, position) || int(position) >= shownCount())
        return -1;
    return int(position);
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
