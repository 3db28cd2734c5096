/*
 * Tests each record's label against the wildcard name pattern, which is compiled once when the
 * filter is made.
 */
#include "model/PatternFilter.h"

#include "model/RecordLabel.h"

PatternFilter::PatternFilter(const QString& pattern, LabelKey labelKey)
    : mExpression(namePatternExpression(pattern)), mLabelKey(labelKey)
{ }

PatternFilter::~PatternFilter() { }

bool PatternFilter::apply(unsigned int id)
{
    // With no source bound to the filter, no record passes.
    if (!mSource)
        return false;
    return mExpression.exactMatch(recordLabel(*mSource, id, mLabelKey));
}
