#include "page/MatchCalculationDialogs.h"
#include "KivTestSupport.h"
#include "model/MatixFilterBase.h"
#include "model/PatternFilter.h"

#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>
#include <CsrmlCalculators/CalcFingerprint.h>
#include <Talvo/CalculatorCreatorImpl.h>
#include <Talvo/Compound.h>
#include <Talvo/CompoundCalculator.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>
#include <Talvo/Storage/NoFilter.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// A fingerprint calculator that answers by the structure's name, so that
// every row of the hit matrix is known in advance.
class ScriptedFingerprint : public Talvo::CompoundCalculator
{
public:
    ScriptedFingerprint(const Talvo::CalculatorInfo& info,
        const NexaBase::ParameterList* parameters,
        const std::map<std::string, Talvo::PropertyKey>& keys,
        const Talvo::CalculatorCreationPolicy& policy)
        : Talvo::CompoundCalculator(info, parameters, keys, policy),
          mFingerprint(getMyPropertyKey("M_FINGERPRINT"))
    { }

    void calcForCompound(Talvo::Compound& compound) override
    {
        const Talvo::PropertyKey nameKey =
            Talvo::PropertyManager::instance().getReadPropertyKey("M_NAME");
        const std::string name = compound.searchProperty(nameKey)->toString("");
        if (name == "Throws")
            throw std::runtime_error("scripted failure");
        if (name == "WrongType") {
            compound.setProperty(mFingerprint, new NexaBase::ScalarAny<int>(1));
            return;
        }
        std::vector<bool> bits;
        if (name == "Propane")
            bits = {true, false, true};
        else if (name == "PENTANE")
            bits = {false, false, true};
        else if (name == "Long")
            bits = {false, true, false, true, true};
        else if (name == "Short")
            bits = {true};
        auto* vector = new NexaBase::VectorAny(NexaBase::ScalarAny<bool>(false));
        for (bool b : bits)
            vector->push_back(new NexaBase::ScalarAny<bool>(b));
        compound.setProperty(mFingerprint, vector);
    }

private:
    Talvo::PropertyKey mFingerprint;
};

class MatchCalculation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kivTestApplication();
        ASSERT_TRUE(dir.isValid());
        Talvo::PropertyManager::instance().registerCalculatorCreator(
            new Talvo::CalculatorCreatorImpl<ScriptedFingerprint>(), "CalcFingerprint");
    }
    void TearDown() override
    {
        Talvo::PropertyManager::instance().registerCalculatorCreator(
            new Talvo::CalculatorCreatorImpl<Talvo::CalcFingerprint>(), "CalcFingerprint");
    }

    // Each test gets its own subgraph file path, hence its own fingerprint
    // key: the scripted calculator is the one that computes it.
    Talvo::SharedSource subgraphs(const QStringList& nicks)
    {
        Talvo::SharedSource s(new Talvo::Source);
        s->append(writeFile(dir, QStringLiteral("a.xml"), csrmlText(nicks)).toStdString());
        return s;
    }
    Talvo::SharedSource structures(const std::vector<std::string>& names, int brokenAt = -1)
    {
        std::string text;
        for (std::size_t i = 0; i < names.size(); ++i)
            text += sdRecord(names[i], int(i) == brokenAt);
        Talvo::SharedSource s(new Talvo::Source);
        s->append(writeFile(dir, QStringLiteral("b.sdf"), text).toStdString());
        return s;
    }
    static std::vector<int> row(const KIVMatches& m, unsigned r)
    {
        std::vector<int> out;
        for (unsigned c = 0; c < m.hits.nColumns(); ++c)
            out.push_back(m.hits.at(r, c));
        return out;
    }
    static std::vector<int> counts(const KIVMatches::Counts& v)
    {
        return std::vector<int>(v.begin(), v.end());
    }
    static QString label(const Talvo::Source& s, unsigned id)
    {
        return recordLabel(s, id, labelKey());
    }
    static LabelKey labelKey() { return LabelKey::column(); }

    QTemporaryDir dir;
    ProgressCapture progress;
};

} // namespace

TEST_F(MatchCalculation, FillsRowsCountsAndLabels)
{
    Talvo::SharedSource s = subgraphs({"Alpha", "Beta", "Gamma"});
    Talvo::SharedSource c = structures({"Propane", "PENTANE"});
    ASSERT_EQ(s->base_size(), 3u);
    ASSERT_EQ(c->base_size(), 2u);
    KIVMatches m;
    calculate_matches(m, *s, *c, "a.xml versus b.sdf\n", labelKey(), nullptr);

    EXPECT_EQ(m.hits.nRows(), 2u);
    EXPECT_EQ(m.hits.nColumns(), 3u);
    EXPECT_EQ(row(m, 0), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(row(m, 1), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(counts(m.subgraphHitCounts), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(counts(m.structureHitCounts), (std::vector<int>{2, 1}));
    EXPECT_EQ(m.matchedSubgraphs, 2);
    EXPECT_EQ(m.matchedStructures, 2);
    EXPECT_EQ(label(*c, 0), "Propane");
    EXPECT_EQ(label(*c, 1), "PENTANE");

    EXPECT_EQ(progress.record.title, "Precalculating Matches");
    EXPECT_EQ(progress.record.maximum, 1);
    EXPECT_TRUE(progress.record.cancelText.isEmpty());
    ASSERT_GE(progress.record.labels.size(), 3);
    EXPECT_EQ(progress.record.labels[0], "a.xml versus b.sdf\n");
    EXPECT_EQ(progress.record.labels[1], "a.xml versus b.sdf\nProcessing Structure 1");
    EXPECT_EQ(progress.record.labels[2], "a.xml versus b.sdf\nProcessing Structure 2");
    EXPECT_EQ(progress.record.lastValue, 1);
}

TEST_F(MatchCalculation, OddRecordsAreSkippedAndReported)
{
    // Row by row: broken record, a fingerprint longer and one shorter than
    // the column count, a calculator that throws, a value of the wrong kind.
    Talvo::SharedSource s = subgraphs({"Alpha", "Beta", "Gamma"});
    Talvo::SharedSource c = structures({"Broken", "Long", "Short", "Throws", "WrongType"}, 0);
    ASSERT_EQ(c->base_size(), 5u);
    ASSERT_FALSE(c->getRefByURId(0).valid());
    KIVMatches m;
    calculate_matches(m, *s, *c, "", labelKey(), nullptr);

    EXPECT_EQ(row(m, 0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(row(m, 1), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(row(m, 2), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(row(m, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(row(m, 4), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(counts(m.structureHitCounts), (std::vector<int>{0, 1, 1, 0, 0}));
    EXPECT_EQ(m.matchedStructures, 2);
    EXPECT_EQ(m.matchedSubgraphs, 2);
    EXPECT_FALSE(c->hasDataByURId(0, labelKey().dataKey())); // invalid records get no label
    EXPECT_EQ(label(*c, 3), "Throws"); // the name is copied before the fingerprint fails

    const QStringList& l = progress.record.labels;
    EXPECT_TRUE(l.contains("Skipped invalid Structure 1"));
    EXPECT_TRUE(l.contains("Structure 4 could not be processed, skipped."));
    EXPECT_TRUE(l.contains("Structure 5 could not be processed, skipped."));
    EXPECT_FALSE(l.contains("Structure 2 could not be processed, skipped."));
}

TEST_F(MatchCalculation, NameCopyStopsAtTheFirstLabelledRecord)
{
    Talvo::SharedSource s = subgraphs({"Alpha"});
    Talvo::SharedSource c = structures({"Propane", "PENTANE", "Short"});
    c->setDataByURId(1, labelKey().dataKey(), NexaBase::ScalarAny<std::string>("kept"));
    KIVMatches m;
    calculate_matches(m, *s, *c, "", labelKey(), nullptr);
    EXPECT_EQ(label(*c, 0), "Propane");
    EXPECT_EQ(label(*c, 1), "kept");
    EXPECT_FALSE(c->hasDataByURId(2, labelKey().dataKey()));
    EXPECT_EQ(row(m, 2), (std::vector<int>{1})); // matching goes on
}

TEST_F(MatchCalculation, EmptySourceLeavesTheRecordAlone)
{
    Talvo::SharedSource s = subgraphs({"Alpha"});
    Talvo::SharedSource empty(new Talvo::Source);
    KIVMatches m;
    calculate_matches(m, *s, *empty, "", labelKey(), nullptr);
    EXPECT_EQ(m.hits.nRows(), 0u);
    EXPECT_TRUE(progress.record.title.isEmpty()); // no dialog
}

TEST_F(MatchCalculation, PersistNamesLabelsEveryRecord)
{
    Talvo::SharedSource c = structures({"Broken", "Propane", "PENTANE"}, 0);
    c->setDataByURId(1, labelKey().dataKey(), NexaBase::ScalarAny<std::string>("old"));
    persist_compound_names(c, labelKey(), nullptr);
    EXPECT_FALSE(c->hasDataByURId(0, labelKey().dataKey()));
    EXPECT_EQ(label(*c, 1), "Propane"); // unconditionally
    EXPECT_EQ(label(*c, 2), "PENTANE");
    EXPECT_EQ(progress.record.title, "Scanning Structure Names");
    EXPECT_EQ(progress.record.maximum, 2);
    EXPECT_EQ(progress.record.labels,
        (QStringList{"", "Skipping invalid structure 1 in file b.sdf",
            "Processing Structure 2 in file b.sdf", "Processing Structure 3 in file b.sdf"}));
}

namespace {

// The 3-subgraph x 2-structure record of the fill test, with labels.
struct FilterFixture
{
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
    kivTestApplication();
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
        std::set<unsigned> selection;
        Ids expected;
    };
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
        std::set<unsigned> selection = c.selection;
        Ids got;
        const Talvo::SharedSource& side = c.structureSide ? structures : subgraphs;
        const unsigned n = c.structureSide ? 2 : 3;
        auto run = [&](auto access) {
            using A = decltype(access);
            switch (c.entry) {
            case 0: {
                MatixFilterBase<A, MatrixOpEqual, MatrixResultFalse> m(selection, f.hits, "", key);
                return kept(m, side, n);
            }
            case 1: {
                MatixFilterBase<A, MatrixOpNotEqual, MatrixResultTrue> m(
                    selection, f.hits, "", key);
                return kept(m, side, n);
            }
            case 2: {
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
    std::set<unsigned> none;
    MatixFilterBase<MatrixAccessRow, MatrixOpEqual, MatrixResultFalse> named(
        none, f.hits, "pEnT", key);
    EXPECT_EQ(kept(named, structures, 2), (Ids{1}));
    const KIVMatches::HitMatrix empty;
    std::set<unsigned> some = {0};
    MatixFilterBase<MatrixAccessRow, MatrixOpNotEqual, MatrixResultFalse> noRecord(
        some, empty, "", key);
    EXPECT_EQ(kept(noRecord, structures, 2), (Ids{0, 1}));
}

TEST(MatrixFilters, PatternFilterMatchesNamesAnywhereInAnyCase)
{
    kivTestApplication();
    QTemporaryDir dir;
    const std::vector<std::string> names = {"Propane", "PENTANE", "Cyclopraneol", "Benzene"};
    std::string text;
    for (const std::string& n : names)
        text += sdRecord(n);
    text += sdRecord("Broken", true);
    Talvo::SharedSource source(new Talvo::Source);
    source->append(writeFile(dir, "p.sdf", text).toStdString());
    const LabelKey key = LabelKey::column();
    for (unsigned id = 0; id < names.size(); ++id)
        source->setDataByURId(id, key.dataKey(), NexaBase::ScalarAny<std::string>(names[id]));

    using Ids = std::vector<unsigned>;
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
    EXPECT_EQ(source->size(), 1u);
    Talvo::Storage::NoFilter all;
    source->applyFilter(all);
    EXPECT_EQ(source->size(), 5u);
}

TEST_F(MatchCalculation, WorkerFailuresBecomeTheRecordsErrorsOnEveryThreadCount)
{
    // Enough records that several workers are busy at once; every kind of
    // record in turn.
    struct Kind
    {
        std::string name;
        bool broken;
        std::vector<int> row;
        bool fails;
    };
    const std::vector<Kind> kinds = {
        {"Propane", false, {1, 0, 1}, false},
        {"Throws", false, {0, 0, 0}, true},
        {"Broken", true, {0, 0, 0}, false},
        {"WrongType", false, {0, 0, 0}, true},
        {"Long", false, {0, 1, 0}, false},
    };
    const unsigned n = 60;
    std::string text;
    QStringList texts{""}; // what one loop shows, in order
    for (unsigned i = 0; i < n; ++i) {
        const Kind& k = kinds[i % kinds.size()];
        text += sdRecord(k.name, k.broken);
        const QString j = QString::number(i + 1);
        texts << (k.broken ? "Skipped invalid Structure " + j : "Processing Structure " + j);
        if (k.fails)
            texts << "Structure " + j + " could not be processed, skipped.";
    }

    for (unsigned threads : {1u, 2u, 8u}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        Talvo::SharedSource s = subgraphs({"Alpha", "Beta", "Gamma"});
        Talvo::SharedSource c(new Talvo::Source);
        ASSERT_TRUE(c->append(writeFile(dir, QStringLiteral("many.sdf"), text).toStdString()));
        progress.record = ProgressRecord();
        KIVMatches m;
        calculate_matches(m, *s, *c, "", labelKey(), nullptr, threads);

        ASSERT_EQ(m.hits.nRows(), n);
        for (unsigned r = 0; r < n; ++r) {
            const Kind& k = kinds[r % kinds.size()];
            EXPECT_EQ(row(m, r), k.row) << "record " << r;
            EXPECT_EQ(c->hasDataByURId(r, labelKey().dataKey()), !k.broken) << "record " << r;
            if (!k.broken) {
                EXPECT_EQ(label(*c, r), QString::fromStdString(k.name)) << "record " << r;
            }
        }
        EXPECT_EQ(m.matchedStructures, int(2 * n / kinds.size()));
        EXPECT_EQ(counts(m.subgraphHitCounts), (std::vector<int>{12, 12, 12}));
        EXPECT_EQ(progress.record.labels, texts);
        EXPECT_EQ(progress.record.lastValue, int(n - 1));
    }
}
