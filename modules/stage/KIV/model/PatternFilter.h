#pragma once

#include "model/LabelKey.h"

#include <Talvo/Storage/Filter.h>

#include <QRegExp>
#include <QString>

// Keeps the records whose label contains the name pattern (wildcards "?"
// and "*", any case).
class PatternFilter : public Talvo::Storage::Filter
{
public:
    PatternFilter(const QString& pattern, LabelKey labelKey);
    ~PatternFilter() override;

    bool apply(unsigned int id) override;

private:
    QRegExp mExpression;
    LabelKey mLabelKey;
};
