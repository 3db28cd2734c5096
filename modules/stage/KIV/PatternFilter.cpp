/*
 * Keeps a record when its label, read under the label key from the source, matches the whole name
 * pattern.
 */
#include "PatternFilter.h"

#include "RecordLabel.h"

PatternFilter::PatternFilter(const QString& pattern, void* labelKey)
    : mExpression(namePatternExpression(pattern)), mLabelKey(labelKey)
{ }

PatternFilter::~PatternFilter() { }

bool PatternFilter::apply(unsigned int id)
{
    // With no source set, every id is rejected.
    if (!mSource)
        return false;
    return mExpression.exactMatch(recordLabel(*mSource, id, mLabelKey));
}
