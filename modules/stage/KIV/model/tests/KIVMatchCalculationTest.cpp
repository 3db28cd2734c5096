// The calculations of the match session called directly, with a recorder
// in place of the page's progress dialog: the hit matrix, its counts and
// the name copy of fillMatches, the names pass of fillCompoundNames, and
// the text parameter they set on the fingerprint calculator.

#include "model/KIVMatchCalculation.h"

#include "MatchProgressRecord.h"
#include "MatchCalculationFiles.h"
#include "model/CalculatorParameters.h"
#include "model/RecordLabel.h"

#include <NexaBase/ScalarAny.h>
#include <NexaBase/WrongTypeException.h>
#include <Talvo/CalculatorDescription.h>
#include <Talvo/Source.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class KIVMatchCalculation : public MatchCalculationFiles
{
protected:
    MatchProgressRecord progress;
};

} // namespace

TEST_F(KIVMatchCalculation, FillsRowsCountsLabelsAndTheProgress)
{
    Talvo::SharedSource s = subgraphs({"Alpha", "Beta", "Gamma"});
    Talvo::SharedSource c = structures({"Propane", "PENTANE"});
    KIVMatches m;
    fillMatches(m, *s, *c, "a.xml versus b.sdf\n", labelKey(), recordingOpener(progress));

    EXPECT_EQ(row(m, 0), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(row(m, 1), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(counts(m.subgraphHitCounts), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(counts(m.structureHitCounts), (std::vector<int>{2, 1}));
    EXPECT_EQ(m.matchedSubgraphs, 2);
    EXPECT_EQ(m.matchedStructures, 2);
    EXPECT_EQ(label(*c, 0), "Propane");
    EXPECT_EQ(label(*c, 1), "PENTANE");

    EXPECT_EQ(progress.title, "Precalculating Matches");
    EXPECT_EQ(progress.maximum, 1);
    EXPECT_EQ(progress.labels,
        (QStringList{"a.xml versus b.sdf\n", "a.xml versus b.sdf\nProcessing Structure 1",
            "a.xml versus b.sdf\nProcessing Structure 2"}));
    EXPECT_EQ(progress.lastValue, 1);

    // Filled again, the record is counted afresh, not twice.
    fillMatches(m, *s, *c, "", labelKey(), MatchProgress::Opener());
    EXPECT_EQ(counts(m.subgraphHitCounts), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(m.matchedStructures, 2);
}

TEST_F(KIVMatchCalculation, OddRecordsAreSkippedAndReportedOnEveryThreadCount)
{
    // A broken record, fingerprints longer and shorter than the column
    // count, a calculator that throws, a value of the wrong kind, over
    // enough records that several workers are busy at once.
    struct Kind
    {
        std::string name;
        bool broken;
        std::vector<int> row;
        bool fails;
    };
    const std::vector<Kind> kinds = {
        {"Broken", true, {0, 0, 0}, false},
        {"Long", false, {0, 1, 0}, false},
        {"Short", false, {1, 0, 0}, false},
        {"Throws", false, {0, 0, 0}, true},
        {"WrongType", false, {0, 0, 0}, true},
    };
    const unsigned n = 50;
    std::string text;
    QStringList texts{""};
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
        ASSERT_TRUE(c->append(writeFile(dir, QStringLiteral("odd.sdf"), text).toStdString()));
        progress = MatchProgressRecord();
        KIVMatches m;
        fillMatches(m, *s, *c, "", labelKey(), recordingOpener(progress), threads);

        ASSERT_EQ(m.hits.nRows(), n);
        for (unsigned r = 0; r < n; ++r) {
            const Kind& k = kinds[r % kinds.size()];
            EXPECT_EQ(row(m, r), k.row) << "record " << r;
            // The name is copied before the fingerprint fails; invalid
            // records get no label.
            EXPECT_EQ(c->hasDataByURId(r, labelKey().dataKey()), !k.broken) << "record " << r;
            if (!k.broken) {
                EXPECT_EQ(label(*c, r), QString::fromStdString(k.name)) << "record " << r;
            }
        }
        EXPECT_EQ(m.matchedStructures, int(2 * n / kinds.size()));
        EXPECT_EQ(counts(m.subgraphHitCounts), (std::vector<int>{10, 10, 0}));
        EXPECT_EQ(progress.labels, texts);
        EXPECT_EQ(progress.lastValue, int(n - 1));
    }
}

TEST_F(KIVMatchCalculation, NameCopyStopsAtTheFirstLabelledRecord)
{
    Talvo::SharedSource s = subgraphs({"Alpha"});
    Talvo::SharedSource c = structures({"Propane", "PENTANE", "Short"});
    c->setDataByURId(1, labelKey().dataKey(), NexaBase::ScalarAny<std::string>("kept"));
    KIVMatches m;
    fillMatches(m, *s, *c, "", labelKey(), MatchProgress::Opener());
    EXPECT_EQ(label(*c, 0), "Propane");
    EXPECT_EQ(label(*c, 1), "kept");
    EXPECT_FALSE(c->hasDataByURId(2, labelKey().dataKey()));
    EXPECT_EQ(row(m, 2), (std::vector<int>{1})); // matching goes on
}

TEST_F(KIVMatchCalculation, AnEmptySourceLeavesTheRecordAloneAndOpensNoProgress)
{
    Talvo::SharedSource s = subgraphs({"Alpha"});
    Talvo::SharedSource c = structures({"Propane"});
    Talvo::SharedSource empty(new Talvo::Source);
    KIVMatches m;
    m.matchedStructures = 3;
    fillMatches(m, *s, *empty, "", labelKey(), recordingOpener(progress));
    fillMatches(m, *empty, *c, "", labelKey(), recordingOpener(progress));
    EXPECT_EQ(m.hits.nRows(), 0u);
    EXPECT_EQ(m.matchedStructures, 3);
    EXPECT_TRUE(progress.title.isEmpty());
    EXPECT_FALSE(c->hasDataByURId(0, labelKey().dataKey()));

    fillCompoundNames(Talvo::SharedSource(), labelKey(), recordingOpener(progress));
    EXPECT_TRUE(progress.title.isEmpty());
}

TEST_F(KIVMatchCalculation, TheNamesPassLabelsEveryValidRecord)
{
    Talvo::SharedSource c = structures({"Broken", "Propane", "PENTANE"}, 0);
    c->setDataByURId(1, labelKey().dataKey(), NexaBase::ScalarAny<std::string>("old"));
    fillCompoundNames(c, labelKey(), recordingOpener(progress));
    EXPECT_FALSE(c->hasDataByURId(0, labelKey().dataKey()));
    EXPECT_EQ(label(*c, 1), "Propane"); // unconditionally
    EXPECT_EQ(label(*c, 2), "PENTANE");
    EXPECT_EQ(progress.title, "Scanning Structure Names");
    EXPECT_EQ(progress.maximum, 2);
    EXPECT_EQ(progress.labels,
        (QStringList{"", "Skipping invalid structure 1 in file b.sdf",
            "Processing Structure 2 in file b.sdf", "Processing Structure 3 in file b.sdf"}));
    EXPECT_EQ(progress.lastValue, 2);
}

// While the GUI thread waits for a worker it lets its caller handle the
// window's events, so that a slow record does not freeze the window.
TEST_F(KIVMatchCalculation, WaitingForASlowRecordLetsTheProgressIdle)
{
    Talvo::SharedSource s = subgraphs({"Alpha"});
    Talvo::SharedSource c = structures({"Slow", "Propane"});
    KIVMatches m;
    fillMatches(m, *s, *c, "", labelKey(), recordingOpener(progress), 2);
    EXPECT_EQ(row(m, 0), (std::vector<int>{1}));
    EXPECT_GT(progress.idles, 0);
}

// The file parameter of the fingerprint calculator: set where it is text,
// refused where the calculator has none or holds another kind, so that no
// fingerprint of another file is read as this one's.
TEST(CalculatorParameters, TheTextParameterIsSetOrRefused)
{
    Talvo::CalculatorDescription description("CalcFingerprint", "1.0");
    description.setParameter("CSRML_FILE", NexaBase::ScalarAny<std::string>(std::string()));
    description.setParameter("RULE", NexaBase::ScalarAny<int>(2));

    setTextParameter(description, "CSRML_FILE", "/data/a.xml");
    EXPECT_EQ(description.getParameter("CSRML_FILE")->toString(""), "/data/a.xml");
    EXPECT_THROW(setTextParameter(description, "MISSING", "x"), NexaBase::WrongTypeException);
    EXPECT_THROW(setTextParameter(description, "RULE", "x"), NexaBase::WrongTypeException);
    EXPECT_EQ(description.getParameter("RULE")->toString(""), "2");
    EXPECT_EQ(description.getParameter("MISSING"), nullptr);
}
