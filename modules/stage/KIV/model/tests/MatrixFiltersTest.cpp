// The selection filters of the match page's sides (the eight instances of
// MatixFilterBase) and the name pattern filter, run on a source's ids.
#include "model/MatixFilterBase.h"

#include "KivTestFiles.h"
#include "model/PatternFilter.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>
#include <Talvo/Storage/NoFilter.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The 3-subgraph x 2-structure record of the fill test, with labels.
struct FilterFixture
{
    // Builds the same hit matrix as the model tests: rows are structures and columns are
    // subgraphs. Structure 0 contains subgraphs 0 and 2, and structure 1 contains subgraph 2.
    FilterFixture() : source(new Talvo::Source)
    {
        hits.resize(2, 3);
        hits.set(0, 0, 1);
        hits.set(0, 2, 1);
        hits.set(1, 2, 1);
    }
    KIVMatches::HitMatrix hits;
    Talvo::SharedSource source;
};

template<class F>
std::vector<unsigned> kept(F& filter, const Talvo::SharedSource& source, unsigned n)
{
    // Points the filter at the source, then asks apply for every record id below n. Kept ids
    // therefore come in increasing order, whatever the source shows.
    filter.setSource(source);
    std::vector<unsigned> ids;
    for (unsigned id = 0; id < n; ++id)
        if (filter.apply(id))
            ids.push_back(id);
    return ids;
}

} // namespace

TEST(MatrixFilters, EightInstancesAgainstTheSelection)
{
    QTemporaryDir dir;
    std::string text = sdRecord("Propane") + sdRecord("PENTANE");
    Talvo::SharedSource structures(new Talvo::Source);
    structures->append(writeFile(dir, "s.sdf", text).toStdString());
    const LabelKey key = LabelKey::column();
    structures->setDataByURId(0, key.dataKey(), NexaBase::ScalarAny<std::string>("Propane"));
    structures->setDataByURId(1, key.dataKey(), NexaBase::ScalarAny<std::string>("PENTANE"));
    Talvo::SharedSource subgraphs(new Talvo::Source);
    subgraphs->append(writeFile(dir, "g.xml", csrmlText({"Alpha", "Beta", "Gamma"})).toStdString());
    for (unsigned id = 0; id < 3; ++id) // subgraph labels "s0".."s2"
        subgraphs->setDataByURId(
            id, key.dataKey(), NexaBase::ScalarAny<std::string>("s" + std::to_string(id)));
    FilterFixture f;

    using Ids = std::vector<unsigned>;
    struct Case
    {
        int entry; // combo index 0..3
        bool structureSide;
        RecordIdSet selection;
        Ids expected;
    };
    // In run, index 0 keeps records containing all selected ids, 1 keeps any, 2 keeps not all, and
    // 3 keeps none. An empty selection is taken literally: all-of and none-of keep everything,
    // while any-of and not-all keep nothing.
    const std::vector<Case> cases = {
        // structure side: structures filtered by selected subgraphs
        {0, true, {2}, {0, 1}},
        {0, true, {0, 2}, {0}},
        {1, true, {0, 2}, {0, 1}},
        {2, true, {0, 2}, {1}},
        {3, true, {0}, {1}},
        {0, true, {}, {0, 1}},
        {1, true, {}, {}},
        {2, true, {}, {}},
        {3, true, {}, {0, 1}},
        // subgraph side: subgraphs filtered by selected structures
        {0, false, {0, 1}, {2}},
        {1, false, {1}, {2}},
        {2, false, {0}, {1}},
        {3, false, {0}, {1}},
        {3, false, {1}, {0, 1}},
        // ids beyond the matrix read 0
        {1, true, {7}, {}},
        {3, true, {7}, {0, 1}},
    };
    for (const Case& c : cases) {
        RecordIdSet selection = c.selection;
        Ids got;
        const Talvo::SharedSource& side = c.structureSide ? structures : subgraphs;
        // n is that side's record count: 2 structures or 3 subgraphs.
        const unsigned n = c.structureSide ? 2 : 3;
        // The access object only carries its type. A hands that type to the template, so one
        // switch serves rows for structures and columns for subgraphs.
        auto run = [&](auto access) {
            using A = decltype(access);
            switch (c.entry) {
            case 0: {
                // An empty name pattern, so only the matrix decides.
                MatixFilterBase<A, MatrixOpEqual, MatrixResultFalse> m(selection, f.hits, "", key);
                return kept(m, side, n);
            }
            case 1: {
                MatixFilterBase<A, MatrixOpNotEqual, MatrixResultTrue> m(
                    selection, f.hits, "", key);
                return kept(m, side, n);
            }
            case 2: {
                // For the structure selection {0,2}, structure 0 contains both ids and structure 1
                // lacks 0, so not-all keeps only structure 1.
                MatixFilterBase<A, MatrixOpEqual, MatrixResultTrue> m(selection, f.hits, "", key);
                return kept(m, side, n);
            }
            default: {
                MatixFilterBase<A, MatrixOpNotEqual, MatrixResultFalse> m(
                    selection, f.hits, "", key);
                return kept(m, side, n);
            }
            }
        };
        got = c.structureSide ? run(MatrixAccessRow()) : run(MatrixAccessCol());
        EXPECT_EQ(got, c.expected)
            << "entry " << c.entry << (c.structureSide ? " structures" : " subgraphs")
            << " selection size " << c.selection.size();
    }

    // The name test comes first; a pair without a record reads 0 everywhere.
    RecordIdSet none;
    // "pEnT" matches PENTANE but not Propane. All-of over the empty selection alone would keep
    // both, so the kept {1} shows the name is checked.
    MatixFilterBase<MatrixAccessRow, MatrixOpEqual, MatrixResultFalse> named(
        none, f.hits, "pEnT", key);
    EXPECT_EQ(kept(named, structures, 2), (Ids{1}));
    // A default HitMatrix has no cells, so every lookup reads 0, and none-of keeps both structures
    // despite the selection {0}.
    const KIVMatches::HitMatrix empty;
    RecordIdSet some = {0};
    MatixFilterBase<MatrixAccessRow, MatrixOpNotEqual, MatrixResultFalse> noRecord(
        some, empty, "", key);
    EXPECT_EQ(kept(noRecord, structures, 2), (Ids{0, 1}));
}

TEST(MatrixFilters, PatternFilterMatchesNamesAnywhereInAnyCase)
{
    QTemporaryDir dir;
    const std::vector<std::string> names = {"Propane", "PENTANE", "Cyclopraneol", "Benzene"};
    std::string text;
    for (const std::string& n : names)
        text += sdRecord(n);
    // A fifth record whose label is never set below, so it reads as the empty label.
    text += sdRecord("Broken", true);
    Talvo::SharedSource source(new Talvo::Source);
    source->append(writeFile(dir, "p.sdf", text).toStdString());
    const LabelKey key = LabelKey::column();
    for (unsigned id = 0; id < names.size(); ++id)
        source->setDataByURId(id, key.dataKey(), NexaBase::ScalarAny<std::string>(names[id]));

    using Ids = std::vector<unsigned>;
    // Matching is case-insensitive and may fall anywhere in the name: "ane" keeps Propane, PENTANE
    // and Cyclopraneol but not Benzene, and "p?ane" fits only "prane" in Cyclopraneol.
    const std::vector<std::pair<QString, Ids>> cases = {
        {"ane", {0, 1, 2}},
        {"p?ane", {2}},
        {"", {0, 1, 2, 3, 4}}, // a record without a label has the empty one
        {"*", {0, 1, 2, 3, 4}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        PatternFilter filter(c.first, key);
        EXPECT_EQ(kept(filter, source, 5), c.second) << c.first.toStdString();
    }

    // Installed through the source: only the kept ids stay in view.
    PatternFilter filter("p?ane", key);
    source->applyFilter(filter);
    // The installed filter shrinks the visible size to the one kept record, and NoFilter brings
    // back all five.
    EXPECT_EQ(source->size(), 1u);
    Talvo::Storage::NoFilter all;
    source->applyFilter(all);
    EXPECT_EQ(source->size(), 5u);
}
