/*
 * Builds the table that ties each filter-frame entry to its text and to the factories for its
 * selection filters. Each policy instantiates MatixFilterBase with a column or row access plus a
 * test and a result type. Lookups index the table by the enum's value, so the rows must stay in
 * the enum's order.
 */
#include "model/FilterEntry.h"

#include "model/MatixFilterBase.h"

namespace {

// The selection filter of one policy.
template<class Access, class Test, class Result>
std::unique_ptr<Talvo::Storage::Filter> selectionFilter(FilterEntryRow::Ids& other,
    const KIVMatches::HitMatrix& hits, const QString& pattern, LabelKey labelKey)
{
    return std::make_unique<MatixFilterBase<Access, Test, Result>>(other, hits, pattern, labelKey);
}

// Both sides' filters of one test and result.
template<class Test, class Result>
constexpr FilterEntryRow::Policy selectionPolicy()
{
    // In the order of Policy's fields: subgraphs read the hits' columns and structures read its
    // rows.
    return {&selectionFilter<MatrixAccessCol, Test, Result>,
        &selectionFilter<MatrixAccessRow, Test, Result>};
}

} // namespace

const std::vector<FilterEntryRow>& filterEntryTable()
{
    // A function-local static, built on first call; the language builds it once even with
    // concurrent callers.
    static const std::vector<FilterEntryRow> table = {
        {FilterEntry::ContainingAll, "Containing All Selected %1s (AND)",
            selectionPolicy<MatrixOpEqual, MatrixResultFalse>()},
        {FilterEntry::ContainingAny, "Containing Any Selected %1 (OR)",
            selectionPolicy<MatrixOpNotEqual, MatrixResultTrue>()},
        {FilterEntry::NotContainingAll, "Not Containing All Selected %1s (NOT AND)",
            selectionPolicy<MatrixOpEqual, MatrixResultTrue>()},
        {FilterEntry::NotContainingAny, "Not Containing Any Selected %1 (NOT OR)",
            selectionPolicy<MatrixOpNotEqual, MatrixResultFalse>()},
        {FilterEntry::NoFilter, "No Filter", {}},
    };
    return table;
}

const FilterEntryRow& filterEntryRow(FilterEntry entry)
{
    return filterEntryTable()[std::size_t(filterEntryIndex(entry))];
}

QString filterEntryText(FilterEntry entry, const QString& other)
{
    const QString text = QString::fromLatin1(filterEntryRow(entry).text);
    // Only a text that has the placeholder goes through arg; NoFilter's text is returned
    // unchanged.
    return text.contains(QLatin1String("%1")) ? text.arg(other) : text;
}

bool filtersBySelection(FilterEntry entry)
{
    // Only the subgraph factory is checked; in the table both factories are either set or null
    // together.
    return filterEntryRow(entry).policy.subgraphs != nullptr;
}

int filterEntryIndex(FilterEntry entry)
{
    return int(entry);
}

FilterEntry filterEntryAt(int index)
{
    const std::vector<FilterEntryRow>& table = filterEntryTable();
    // For example, -1 or 5 gives NoFilter.
    if (index < 0 || index >= int(table.size()))
        return FilterEntry::NoFilter;
    return table[std::size_t(index)].entry;
}
