#pragma once

#include "model/KIVMatches.h"
#include "model/RecordIdSet.h"
#include "model/RecordLabel.h"

#include <Talvo/Storage/Filter.h>

#include <QRegExp>
#include <QString>

#include <type_traits>

// Policies of MatixFilterBase. Access: whether the filtered record is a
// column (a subgraph, tested against the selected structure rows) or a row
// (a structure, tested against the selected subgraph columns).
struct MatrixAccessCol
{ };
struct MatrixAccessRow
{ };
// Test: a selected record qualifies when its entry is 0 (no match) or when
// it is not 0 (a match).
struct MatrixOpEqual
{ };
struct MatrixOpNotEqual
{ };
// Result: pass when some selected record qualifies, or when none does.
struct MatrixResultTrue
{ };
struct MatrixResultFalse
{ };

// Filters one side of the match page by the other side's selection through
// the hit matrix, after the name test. The selection and the matrix are
// read when the filter runs; entries are read through the checked accessor,
// so that a matrix smaller than the ids (a pair without a record) reads 0.
//
//   <Col|Row, Equal,    False>  matches every selected record (AND)
//   <Col|Row, NotEqual, True>   matches at least one (OR)
//   <Col|Row, Equal,    True>   misses at least one (NOT AND)
//   <Col|Row, NotEqual, False>  matches none (NOT OR)
template<class Access, class Test, class Result>
class MatixFilterBase : public Talvo::Storage::Filter
{
public:
    MatixFilterBase(RecordIdSet& selection, const KIVMatches::HitMatrix& hits,
        const QString& pattern, LabelKey labelKey)
        : mSelection(selection),
          mHits(hits),
          mExpression(namePatternExpression(pattern)),
          mLabelKey(labelKey)
    { }

    bool apply(unsigned int id) override
    {
        if (!mSource || !mExpression.exactMatch(recordLabel(*mSource, id, mLabelKey)))
            return false;
        constexpr bool passOnQualified = std::is_same<Result, MatrixResultTrue>::value;
        for (unsigned int k : mSelection) {
            const int entry =
                std::is_same<Access, MatrixAccessCol>::value ? mHits.at(k, id) : mHits.at(id, k);
            const bool qualifies =
                std::is_same<Test, MatrixOpEqual>::value ? entry == 0 : entry != 0;
            if (qualifies)
                return passOnQualified;
        }
        return !passOnQualified;
    }

private:
    RecordIdSet& mSelection;
    const KIVMatches::HitMatrix& mHits;
    QRegExp mExpression;
    LabelKey mLabelKey;
};
