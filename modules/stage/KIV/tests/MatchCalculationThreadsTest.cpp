// The hit matrix computed by several workers against the one-loop road, on
// the sample subgraph file and real drug-like structures with invalid
// records among them.

#include "KIVMatchCalculation.h"
#include "KivTestSupport.h"
#include "RecordLabel.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>

#include <QFile>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// HELP_DIR comes from the build; this is the sample subgraph file.
const char* const kSample = HELP_DIR "/kiv_sample_csrml.xml";

struct Outcome
{
    KIVMatches matches;
    std::vector<QString> labels; // "-" for a record without one
    QStringList progress;
};

// Each run gets its own capture and its own sources, so nothing carries over between thread
// counts.
Outcome run(const std::string& sdf, unsigned threads)
{
    ProgressCapture capture;
    Talvo::Source subgraphs;
    Talvo::Source structures;
    EXPECT_TRUE(subgraphs.append(kSample));
    EXPECT_TRUE(structures.append(sdf));
    void* key = Talvo::Source::getDataKey("LABEL");
    // Labelled before: the name copy stops here on every road.
    structures.setDataByURId(45, key, NexaBase::ScalarAny<std::string>("kept"));
    Outcome r;
    calculate_matches(r.matches, subgraphs, structures, "a versus b\n", key, nullptr, threads);
    // Reads the label of every URId from 0 to maxURId, writing "-" where there is none.
    for (Talvo::URId id = 0; id <= structures.maxURId(); ++id)
        r.labels.push_back(structures.hasDataByURId(id, key) ? recordLabel(structures, id, key)
                                                             : QStringLiteral("-"));
    r.progress = capture.record.labels;
    return r;
}

} // namespace

TEST(MatchCalculationThreads, EveryThreadCountGivesTheOneLoopResult)
{
    kivTestApplication();
    // The first 50 sample structures with damaged records before, among and
    // after them.
    std::ifstream in(HELP_DIR "/kiv_sample_structures.sdf");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> records;
    // Records end with "$$$$\n", whose five characters are kept in each record; the assert stops
    // the loop if the file holds fewer than 50.
    for (std::size_t at = 0; records.size() < 50;) {
        const std::size_t end = text.find("$$$$\n", at);
        ASSERT_NE(end, std::string::npos);
        records.push_back(text.substr(at, end + 5 - at));
        at = end + 5;
    }
    // Broken records go at URId 0, after sample 7 (URId 9), after sample 30 (URId 33) and last
    // (URId 53), giving 54 records.
    std::string file = sdRecord("Broken first", true);
    for (std::size_t i = 0; i < records.size(); ++i) {
        file += records[i];
        if (i == 7 || i == 30)
            file += sdRecord("Broken", true);
    }
    file += sdRecord("Broken last", true);
    QTemporaryDir dir;
    const std::string sdf = writeFile(dir, "mixed.sdf", file).toStdString();
    const std::vector<Talvo::URId> invalid = {0, 9, 33, 53};

    const Outcome one = run(sdf, 1);
    ASSERT_EQ(one.matches.hits.rows, 54u);
    EXPECT_GT(one.matches.matchedStructures, 10);
    EXPECT_GT(one.matches.matchedSubgraphs, 3);
    for (Talvo::URId id : invalid) {
        EXPECT_EQ(one.labels[id], "-");
        EXPECT_EQ(one.matches.structureHitCounts[id], 0);
        EXPECT_TRUE(one.progress.contains(
            "a versus b\nSkipped invalid Structure " + QString::number(id + 1)));
    }
    // Record 44 is labelled by the name copy, 45 keeps its preset label and 46 gets none, because
    // the copy stops at 45.
    EXPECT_NE(one.labels[44], "-");
    EXPECT_EQ(one.labels[45], "kept");
    EXPECT_EQ(one.labels[46], "-");

    for (unsigned threads : {2u, 8u}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        const Outcome many = run(sdf, threads);
        // The matrices and count vectors are compared whole, and the progress texts in order, so
        // no thread count may change or reorder anything.
        EXPECT_TRUE(many.matches.hits == one.matches.hits);
        EXPECT_TRUE(many.matches.structureHitCounts == one.matches.structureHitCounts);
        EXPECT_TRUE(many.matches.subgraphHitCounts == one.matches.subgraphHitCounts);
        EXPECT_EQ(many.matches.matchedStructures, one.matches.matchedStructures);
        EXPECT_EQ(many.matches.matchedSubgraphs, one.matches.matchedSubgraphs);
        EXPECT_EQ(many.labels, one.labels);
        EXPECT_EQ(many.progress, one.progress);
    }
}
