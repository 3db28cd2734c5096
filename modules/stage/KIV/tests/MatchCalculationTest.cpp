// The match calculations under the page's progress dialog: what the
// dialog shows, and the hit matrix, counts and labels the page gets. The
// model's own tests call the calculations directly
// (model/tests/KIVMatchCalculationTest.cpp).
#include "page/MatchCalculationDialogs.h"
#include "KivTestSupport.h"
#include "MatchCalculationFiles.h"
#include "model/RecordLabel.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The progress member is constructed with the fixture, so every dialog that calculate_matches
// opens is recorded, and its destructor resets the dialog factory after the test.
class MatchCalculation : public MatchCalculationFiles
{
protected:
    void SetUp() override
    {
        // The application object is fetched before the base fixture's setup runs.
        kivTestApplication();
        MatchCalculationFiles::SetUp();
    }

    ProgressCapture progress;
};

} // namespace

// Rows of the hit matrix are structures and columns are subgraphs: Propane hits Alpha and Gamma,
// PENTANE only Gamma.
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
    // Subgraph counts are column sums (1, 0, 2) and structure counts are row sums (2, 1); the
    // matched totals count the nonzero entries, 2 of each.
    EXPECT_EQ(counts(m.subgraphHitCounts), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(counts(m.structureHitCounts), (std::vector<int>{2, 1}));
    EXPECT_EQ(m.matchedSubgraphs, 2);
    EXPECT_EQ(m.matchedStructures, 2);
    EXPECT_EQ(label(*c, 0), "Propane");
    EXPECT_EQ(label(*c, 1), "PENTANE");

    // One dialog; its maximum is the record count minus one (2 - 1 = 1), and each later label is
    // the header plus a 1-based "Processing Structure k".
    EXPECT_EQ(progress.record.title, "Precalculating Matches");
    EXPECT_EQ(progress.record.maximum, 1);
    EXPECT_TRUE(progress.record.cancelText.isEmpty());
    ASSERT_GE(progress.record.labels.size(), 3);
    EXPECT_EQ(progress.record.labels[0], "a.xml versus b.sdf\n");
    EXPECT_EQ(progress.record.labels[1], "a.xml versus b.sdf\nProcessing Structure 1");
    EXPECT_EQ(progress.record.labels[2], "a.xml versus b.sdf\nProcessing Structure 2");
    // The last value is the 0-based index of the last record.
    EXPECT_EQ(progress.record.lastValue, 1);
}

TEST_F(MatchCalculation, OddRecordsAreSkippedAndReported)
{
    // Row by row: broken record, a fingerprint longer and one shorter than
    // the column count, a calculator that throws, a value of the wrong kind.
    Talvo::SharedSource s = subgraphs({"Alpha", "Beta", "Gamma"});
    // Only rows Long and Short have hits, Beta and Alpha, so 2 structures and 2 subgraphs are
    // matched.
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
    // Messages use 1-based numbers, so record 0 is "Structure 1"; the header is empty, so the
    // messages carry no prefix. Long differs in length yet is not reported.
    EXPECT_TRUE(l.contains("Skipped invalid Structure 1"));
    EXPECT_TRUE(l.contains("Structure 4 could not be processed, skipped."));
    EXPECT_TRUE(l.contains("Structure 5 could not be processed, skipped."));
    EXPECT_FALSE(l.contains("Structure 2 could not be processed, skipped."));
}

// Record 1 already has a label, so no name is copied from record 2 on, but its row is still
// filled.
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
    // A title that is still empty means the factory was never called.
    EXPECT_TRUE(progress.record.title.isEmpty()); // no dialog
}

// Unlike calculate_matches, persist_compound_names overwrites an existing label; its maximum is 3
// - 1 = 2, and its messages name the file.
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
    // 60 is a multiple of the five kinds, so each kind appears exactly 12 times.
    const unsigned n = 60;
    std::string text;
    // Expected labels: one line per record, followed by a failure line for each kind that fails.
    QStringList texts{""}; // what one loop shows, in order
    for (unsigned i = 0; i < n; ++i) {
        const Kind& k = kinds[i % kinds.size()];
        text += sdRecord(k.name, k.broken);
        const QString j = QString::number(i + 1);
        texts << (k.broken ? "Skipped invalid Structure " + j : "Processing Structure " + j);
        if (k.fails)
            texts << "Structure " + j + " could not be processed, skipped.";
    }

    // The same file with one, two and eight workers must give identical rows, labels and progress
    // texts in the same order.
    for (unsigned threads : {1u, 2u, 8u}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        Talvo::SharedSource s = subgraphs({"Alpha", "Beta", "Gamma"});
        Talvo::SharedSource c(new Talvo::Source);
        ASSERT_TRUE(c->append(writeFile(dir, QStringLiteral("many.sdf"), text).toStdString()));
        // The capture is shared by all iterations, so its record is cleared before each run.
        progress.record = ProgressRecord();
        KIVMatches m;
        calculate_matches(m, *s, *c, "", labelKey(), nullptr, threads);

        ASSERT_EQ(m.hits.nRows(), n);
        for (unsigned r = 0; r < n; ++r) {
            const Kind& k = kinds[r % kinds.size()];
            EXPECT_EQ(row(m, r), k.row) << "record " << r;
            // Throws and WrongType still get their names, because the name is copied before the
            // fingerprint fails.
            EXPECT_EQ(c->hasDataByURId(r, labelKey().dataKey()), !k.broken) << "record " << r;
            if (!k.broken) {
                EXPECT_EQ(label(*c, r), QString::fromStdString(k.name)) << "record " << r;
            }
        }
        // Propane and Long match, 12 each, giving 24 structures; Alpha and Gamma come from Propane
        // and Beta from Long, 12 each.
        EXPECT_EQ(m.matchedStructures, int(2 * n / kinds.size()));
        EXPECT_EQ(counts(m.subgraphHitCounts), (std::vector<int>{12, 12, 12}));
        EXPECT_EQ(progress.record.labels, texts);
        // 59, the 0-based index of the last of the 60 records.
        EXPECT_EQ(progress.record.lastValue, int(n - 1));
    }
}
