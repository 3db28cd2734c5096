// The hit matrix and the names pass computed by several workers against the
// one-loop road, on the sample subgraph file and real drug-like structures
// with invalid records among them.

#include "model/KIVMatchCalculation.h"

#include "KivTestFiles.h"
#include "MatchProgressRecord.h"
#include "model/RecordLabel.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/ChemObj.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The sample subgraph file, joined at compile time to the folder the build passes as HELP_DIR; run
// matches against it, and the names test also feeds it to the names pass.
const char* const Sample = HELP_DIR "/kiv_sample_csrml.xml";

// What one fillMatches run leaves behind, kept whole so that runs with different thread counts can
// be compared field by field.
struct Outcome
{
    KIVMatches matches;
    std::vector<QString> labels; // "-" for a record without one
    QStringList progress;
};

// Each call builds fresh sources, so no label set by one run is seen by the next. Record 45 is
// labelled first, so on every thread count the name copy stops there and later valid records stay
// unlabelled.
Outcome run(const std::string& sdf, unsigned threads)
{
    MatchProgressRecord capture;
    Talvo::Source subgraphs;
    Talvo::Source structures;
    EXPECT_TRUE(subgraphs.append(Sample));
    EXPECT_TRUE(structures.append(sdf));
    const LabelKey key = LabelKey::column();
    // Labelled before: the name copy stops here on every road.
    structures.setDataByURId(45, key.dataKey(), NexaBase::ScalarAny<std::string>("kept"));
    Outcome r;
    fillMatches(
        r.matches, subgraphs, structures, "a versus b\n", key, recordingOpener(capture), threads);
    // The bound is inclusive, so labels holds maxURId + 1 entries, one per record id.
    for (Talvo::URId id = 0; id <= structures.maxURId(); ++id)
        r.labels.push_back(structures.hasDataByURId(id, key.dataKey())
                ? recordLabel(structures, id, key)
                : QStringLiteral("-"));
    r.progress = capture.labels;
    return r;
}

// The first count records of the sample structure file.
std::vector<std::string> sampleRecords(std::size_t count)
{
    // Reads the whole file and cuts it after each "$$$$\n", keeping the terminator: with a
    // terminator at offset 100, the record ends at 104 and the next starts at 105. Returns fewer
    // than count records when the file runs out, so callers check the size.
    std::ifstream in(HELP_DIR "/kiv_sample_structures.sdf");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> records;
    for (std::size_t at = 0; records.size() < count;) {
        const std::size_t end = text.find("$$$$\n", at);
        if (end == std::string::npos)
            break;
        records.push_back(text.substr(at, end + 5 - at));
        at = end + 5;
    }
    return records;
}

struct Names
{
    std::vector<QString> labels; // "-" for a record without one
    MatchProgressRecord progress;
};

// An id with no label data reads "-", which keeps it apart from a record labelled with the empty
// string.
std::vector<QString> labelsOf(const Talvo::Source& source, LabelKey key)
{
    std::vector<QString> labels;
    for (Talvo::URId id = 0; id <= source.maxURId(); ++id)
        labels.push_back(source.hasDataByURId(id, key.dataKey()) ? recordLabel(source, id, key)
                                                                 : QStringLiteral("-"));
    return labels;
}

// The names pass as one loop that builds every record in turn.
Names namesByOneLoop(const std::string& path)
{
    MatchProgressRecord capture;
    Talvo::SharedSource source(new Talvo::Source);
    EXPECT_TRUE(source->append(path));
    const LabelKey key = LabelKey::column();
    const QString file = QFileInfo(QString::fromStdString(path)).fileName();
    const Talvo::PropertyKey nameKey =
        Talvo::PropertyManager::instance().getReadPropertyKey("M_NAME");
    std::unique_ptr<MatchProgress> progress = MatchProgress::open(
        recordingOpener(capture), "Scanning Structure Names", QString(), int(source->maxURId()));
    for (Talvo::URId i = 0; i < source->maxURId() + 1; ++i) {
        const QString j = QString::number(i + 1);
        const Talvo::Source::Ref ref = source->getRefByURId(i);
        if (!ref.valid() || !ref.chemObj()) {
            progress->setLabelText("Skipping invalid structure " + j + " in file " + file);
        } else {
            const NexaBase::Any* name = ref->searchProperty(nameKey, true);
            if (name)
                source->setDataByURId(i, key.dataKey(), *name);
            else
                source->setDataByURId(i, key.dataKey(), NexaBase::ScalarAny<std::string>(""));
            progress->setLabelText("Processing Structure " + j + " in file " + file);
        }
        progress->setValue(int(i));
    }
    return Names{labelsOf(*source, key), capture};
}

// The same file, read into a fresh source, through fillCompoundNames with the given number of
// workers.
Names namesByWorkers(const std::string& path, unsigned threads)
{
    MatchProgressRecord capture;
    Talvo::SharedSource source(new Talvo::Source);
    EXPECT_TRUE(source->append(path));
    const LabelKey key = LabelKey::column();
    fillCompoundNames(source, key, recordingOpener(capture), threads);
    return Names{labelsOf(*source, key), capture};
}

} // namespace

TEST(MatchCalculationThreads, TheNamesOfEveryThreadCountAreTheOneLoopNames)
{
    // Real structures, titles that a reader could spoil (blanks, carriage
    // returns, none at all) and damaged records before, among and after
    // them.
    const std::vector<std::string> records = sampleRecords(60);
    ASSERT_EQ(records.size(), 60u);
    std::string crlf = sdRecord("Windows title \t ");
    // Each '\n' becomes "\r\n", and the search moves 2 past it so the newline just inserted is not
    // found again.
    for (std::size_t at = 0; (at = crlf.find('\n', at)) != std::string::npos; at += 2)
        crlf.replace(at, 1, "\r\n");
    std::string file = sdRecord("Broken first", true);
    for (std::size_t i = 0; i < records.size(); ++i) {
        file += records[i];
        if (i == 5)
            file += sdRecord("") + sdRecord("  blank edges  ") + crlf;
        if (i == 20 || i == 40)
            file += sdRecord("Broken", true);
    }
    file += sdRecord("Broken last", true);
    QTemporaryDir dir;
    const std::string sdf = writeFile(dir, "names.sdf", file).toStdString();

    // The subgraph sample goes through the names pass as well, so a file of another format is
    // compared on every thread count.
    for (const std::string& path : {sdf, std::string(Sample)}) {
        SCOPED_TRACE(path);
        const Names one = namesByOneLoop(path);
        ASSERT_FALSE(one.labels.empty());
        for (unsigned threads : {1u, 3u, 8u}) {
            SCOPED_TRACE(testing::Message() << threads << " threads");
            const Names many = namesByWorkers(path, threads);
            EXPECT_EQ(many.labels, one.labels);
            EXPECT_EQ(many.progress.labels, one.progress.labels);
            EXPECT_EQ(many.progress.title, one.progress.title);
            EXPECT_EQ(many.progress.maximum, one.progress.maximum);
            EXPECT_EQ(many.progress.lastValue, one.progress.lastValue);
        }
    }
    // What the file holds, seen through the one loop.
    const Names one = namesByOneLoop(sdf);
    // 67 ids: one leading broken record, 60 sample records, 3 added after the sixth, 2 broken
    // after the 21st and 41st, and one trailing broken record. So the broken ones sit at 0, 25, 46
    // and 66.
    ASSERT_EQ(one.labels.size(), 67u);
    for (std::size_t id : {0u, 25u, 46u, 66u})
        EXPECT_EQ(one.labels[id], "-") << id;
    // An empty title gives an empty label, not a missing one.
    EXPECT_EQ(one.labels[7], "");
    // Leading blanks are kept and trailing ones dropped, and the carriage return and trailing tab
    // of the next title are dropped too.
    EXPECT_EQ(one.labels[8], "  blank edges");
    EXPECT_EQ(one.labels[9], "Windows title");
    EXPECT_NE(one.labels[1], "");
}

TEST(MatchCalculationThreads, EveryThreadCountGivesTheOneLoopResult)
{
    // The first 50 sample structures with damaged records before, among and
    // after them.
    std::ifstream in(HELP_DIR "/kiv_sample_structures.sdf");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> records;
    for (std::size_t at = 0; records.size() < 50;) {
        const std::size_t end = text.find("$$$$\n", at);
        ASSERT_NE(end, std::string::npos);
        records.push_back(text.substr(at, end + 5 - at));
        at = end + 5;
    }
    std::string file = sdRecord("Broken first", true);
    for (std::size_t i = 0; i < records.size(); ++i) {
        file += records[i];
        if (i == 7 || i == 30)
            file += sdRecord("Broken", true);
    }
    file += sdRecord("Broken last", true);
    QTemporaryDir dir;
    const std::string sdf = writeFile(dir, "mixed.sdf", file).toStdString();
    // The broken first record is 0, sample records 0 to 7 are ids 1 to 8, and the next broken one
    // is 9. Records 8 to 30 are 10 to 32, then 33 is broken, records 31 to 49 are 34 to 52, and
    // the last broken one is 53.
    const std::vector<Talvo::URId> invalid = {0, 9, 33, 53};

    const Outcome one = run(sdf, 1);
    ASSERT_EQ(one.matches.hits.nRows(), 54u);
    EXPECT_GT(one.matches.matchedStructures, 10);
    EXPECT_GT(one.matches.matchedSubgraphs, 3);
    for (Talvo::URId id : invalid) {
        EXPECT_EQ(one.labels[id], "-");
        // An invalid record adds nothing to the counts, and its progress line says it was skipped.
        EXPECT_EQ(one.matches.structureHitCounts[id], 0);
        EXPECT_TRUE(one.progress.contains(
            "a versus b\nSkipped invalid Structure " + QString::number(id + 1)));
    }
    EXPECT_NE(one.labels[44], "-");
    EXPECT_EQ(one.labels[45], "kept");
    // Id 46 is a valid record, yet it has no label because the copy stopped at 45.
    EXPECT_EQ(one.labels[46], "-");

    for (unsigned threads : {2u, 8u}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        const Outcome many = run(sdf, threads);
        // Every thread count must give the same matrix, counts, labels and progress labels as the
        // single worker, in the same order.
        EXPECT_TRUE(many.matches.hits == one.matches.hits);
        EXPECT_TRUE(many.matches.structureHitCounts == one.matches.structureHitCounts);
        EXPECT_TRUE(many.matches.subgraphHitCounts == one.matches.subgraphHitCounts);
        EXPECT_EQ(many.matches.matchedStructures, one.matches.matchedStructures);
        EXPECT_EQ(many.matches.matchedSubgraphs, one.matches.matchedSubgraphs);
        EXPECT_EQ(many.labels, one.labels);
        EXPECT_EQ(many.progress, one.progress);
    }
}
