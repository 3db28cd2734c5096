#include "model/KIVMatchCalculation.h"

#include "model/CalculatorParameters.h"
#include "model/RowPool.h"

#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>
#include <Talvo/CalculatorDescription.h>
#include <Talvo/ChemObj.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <Talvo/RecordWorkers.h>

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a worker found for one structure record.
struct RowResult
{
    enum Outcome : unsigned char { Invalid, Computed, Failed };
    // Failed until the worker has read the whole row.
    Outcome outcome = Failed;
    // The record's "M_NAME" when names were still wanted (null without one).
    std::unique_ptr<NexaBase::Any> name;
    bool nameFailed = false;
};

// Reads one record's name and fingerprint into its row of the matrix. Runs
// on a worker thread: it touches only its own parse of the record, its own
// row and its own result, and library members that are safe from several
// threads.
void computeRow(const Talvo::Source& structures, Talvo::URId k, const Talvo::PropertyKey& nameKey,
    const Talvo::PropertyKey& fingerprintKey, const std::atomic<bool>& namesWanted,
    unsigned columns, KIVMatches::HitMatrix& hits, RowResult& result)
{
    const Talvo::Source::Ref ref = structures.getPrivateRefByURId(k);
    if (!ref.valid() || !ref.chemObj()) {
        result.outcome = RowResult::Invalid;
        return;
    }
    if (namesWanted.load(std::memory_order_relaxed)) {
        try {
            if (const NexaBase::Any* name = ref->searchProperty(nameKey, true))
                result.name.reset(name->clone());
        } catch (...) {
            result.nameFailed = true;
        }
    }
    const auto* bits = dynamic_cast<const NexaBase::VectorAny*>(ref->getProperty(fingerprintKey));
    if (!bits)
        throw NexaBase::RuntimeException("the fingerprint is no list of truth values");
    if (const std::vector<bool>* truths = bits->bits()) {
        // The calculator's own form: a bit per subgraph, read as bits.
        const unsigned n = unsigned(std::min<std::size_t>(truths->size(), columns));
        for (unsigned i = 0; i < n; ++i)
            hits.set(k, i, (*truths)[i] ? 1 : 0);
        result.outcome = RowResult::Computed;
        return;
    }
    for (unsigned i = 0; i < bits->size() && i < columns; ++i) {
        const auto* bit = dynamic_cast<const NexaBase::ScalarAny<bool>*>(&(*bits)[i]);
        if (!bit)
            throw NexaBase::RuntimeException("the fingerprint is no list of truth values");
        hits.set(k, i, bit->toBool() ? 1 : 0);
    }
    result.outcome = RowResult::Computed;
}

// The calculable key of the subgraph fingerprint of the subgraph file.
Talvo::PropertyKey fingerprintKeyOf(const Talvo::Source& subgraphs)
{
    Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
    Talvo::CalculatorDescription description =
        manager.createCalculatorDescription("CalcFingerprint", "1.0");
    setTextParameter(description, "CSRML_FILE", subgraphs.path());
    return manager.getCalculablePropertyKey("M_FINGERPRINT", description);
}

// Stores a worker's row on the GUI thread, in record order: the name copy
// while names are still wanted and the progress texts. A row whose name
// cannot be stored loses its hits, as one loop would not have read its
// fingerprint.
class RowRecorder
{
public:
    RowRecorder(KIVMatches& matches, Talvo::Source& structures, LabelKey labelKey,
        const QString& baseLabel, unsigned columns, std::atomic<bool>& namesWanted,
        MatchProgress& progress)
        : mMatches(matches),
          mStructures(structures),
          mLabelKey(labelKey),
          mBase(baseLabel),
          mColumns(columns),
          mNamesWanted(namesWanted),
          mProgress(progress)
    { }

    void record(Talvo::URId k, RowResult& row)
    {
        const QString number = QString::number(k + 1);
        if (row.outcome == RowResult::Invalid) {
            mProgress.setLabelText(mBase + QStringLiteral("Skipped invalid Structure ") + number);
            return;
        }
        mProgress.setLabelText(mBase + QStringLiteral("Processing Structure ") + number);
        bool failed = row.outcome == RowResult::Failed;
        try {
            copyName(k, row);
        } catch (...) {
            for (unsigned i = 0; i < mColumns; ++i)
                mMatches.hits.set(k, i, 0);
            failed = true;
        }
        row.name.reset();
        if (failed)
            mProgress.setLabelText(mBase + QStringLiteral("Structure ") + number +
                QStringLiteral(" could not be processed, skipped."));
    }

private:
    // Copies names until the first record that already has a label.
    void copyName(Talvo::URId k, const RowResult& row)
    {
        if (!mCopyNames)
            return;
        if (mStructures.hasDataByURId(k, mLabelKey.dataKey())) {
            mCopyNames = false;
            mNamesWanted.store(false, std::memory_order_relaxed);
        } else if (row.nameFailed) {
            throw NexaBase::RuntimeException("the name could not be read");
        } else if (row.name) {
            mStructures.setDataByURId(k, mLabelKey.dataKey(), *row.name);
        } else {
            mStructures.setDataByURId(
                k, mLabelKey.dataKey(), NexaBase::ScalarAny<std::string>(std::string()));
        }
    }

    KIVMatches& mMatches;
    Talvo::Source& mStructures;
    LabelKey mLabelKey;
    const QString& mBase;
    const unsigned mColumns;
    std::atomic<bool>& mNamesWanted;
    MatchProgress& mProgress;
    bool mCopyNames = true;
};

// Sums of `lines` lines of `length` entries each, entry(line, i) read from
// the matrix; every line with a sum above 0 counts as matched.
template<typename Entry>
void sumLines(unsigned lines, unsigned length, Entry entry, KIVMatches::Counts& sums, int& matched)
{
    matched = 0;
    for (unsigned line = 0; line < lines; ++line) {
        int sum = 0;
        for (unsigned i = 0; i < length; ++i)
            sum += entry(line, i);
        sums[line] = sum;
        if (sum > 0)
            ++matched;
    }
}

// The hit counts of every structure row and subgraph column, counted
// afresh, so that a record filled again is not counted twice.
void countHits(KIVMatches& matches, unsigned rows, unsigned columns)
{
    sumLines(
        rows, columns, [&](unsigned r, unsigned c) { return matches.hits.at(r, c); },
        matches.structureHitCounts, matches.matchedStructures);
    sumLines(
        columns, rows, [&](unsigned c, unsigned r) { return matches.hits.at(r, c); },
        matches.subgraphHitCounts, matches.matchedSubgraphs);
}

// A structure's fingerprint holds a bit for every subgraph while its row
// is read, and its search a byte for every distinct query, some 2 bytes a
// subgraph at most. At most as many workers run as keep their fingerprints
// within the budget together (one at least), so that a file of millions of
// subgraphs does not take gigabytes more for a moment on a machine of many
// processors.
constexpr std::size_t FingerprintBudget = std::size_t(512) << 20;
constexpr std::size_t FingerprintBytesPerSubgraph = 2;

unsigned fingerprintWorkers(unsigned wanted, unsigned columns)
{
    const std::size_t each = std::max<std::size_t>(1, columns) * FingerprintBytesPerSubgraph;
    return unsigned(
        std::max<std::size_t>(1, std::min<std::size_t>(wanted, FingerprintBudget / each)));
}

} // namespace

void fillMatches(KIVMatches& matches, const Talvo::Source& subgraphs, Talvo::Source& structures,
    const QString& baseLabel, LabelKey labelKey, const MatchProgress::Opener& openProgress,
    unsigned threads)
{
    const Talvo::PropertyKey nameKey =
        Talvo::PropertyManager::instance().getReadPropertyKey("M_NAME");
    const Talvo::PropertyKey fingerprintKey = fingerprintKeyOf(subgraphs);
    if (subgraphs.empty() || structures.empty())
        return;

    // Fixed here: the rows the matrix has room for.
    const unsigned rows = structures.maxURId() + 1;
    const unsigned columns = subgraphs.maxURId() + 1;
    matches.hits.resize(rows, columns);
    matches.structureHitCounts.resize(rows, 0);
    matches.subgraphHitCounts.resize(columns, 0);

    const std::unique_ptr<MatchProgress> progress = MatchProgress::open(openProgress,
        QStringLiteral("Precalculating Matches"), baseLabel, int(structures.maxURId()));

    std::vector<RowResult> results(rows);
    // Cleared by the GUI thread at the first labelled record; workers then
    // stop reading names.
    std::atomic<bool> namesWanted{true};
    auto compute = [&](std::size_t k) {
        try {
            computeRow(structures, Talvo::URId(k), nameKey, fingerprintKey, namesWanted, columns,
                matches.hits, results[k]);
        } catch (...) {
            // A worker's exception is the record's failure: its outcome
            // stays Failed.
        }
    };
    RowRecorder recorder(matches, structures, labelKey, baseLabel, columns, namesWanted, *progress);

    MatchProgress& shown = *progress;
    RowPool pool(rows,
        fingerprintWorkers(threads == 0 ? Talvo::defaultWorkerCount() : threads, columns), compute,
        0, [&shown] { shown.idle(); });
    for (Talvo::URId k = 0; k < rows;) {
        const Talvo::URId done = pool.waitBeyond(k);
        for (; k < done; ++k)
            recorder.record(k, results[k]);
        progress->setValue(int(k - 1));
    }
    pool.join();

    countHits(matches, rows, columns);
}

namespace {

// What a worker found for one record of the names pass.
struct NameRow
{
    enum Outcome : unsigned char { Invalid, Named, Loaded, Failed };
    Outcome outcome = Failed;
    // Named: the name the record's compound carries, read from its text.
    std::string name;
    // Loaded: the loaded record's "M_NAME" (null without one).
    std::unique_ptr<NexaBase::Any> value;
    // Failed: what stopped the worker.
    std::exception_ptr error;
};

// Rows a names pass may compute ahead of the GUI thread: enough for many
// of its steps, a few megabytes of slots.
constexpr unsigned NameWindow = 1u << 16;

// Tells whether a record is valid and what its name is, without building
// it where the chemistry library can tell both from the record's text, else
// from the record loaded for this worker alone. Runs on a worker thread.
void readName(
    const Talvo::Source& source, Talvo::URId id, const Talvo::PropertyKey& nameKey, NameRow& row)
{
    row.outcome = NameRow::Failed;
    row.value.reset();
    row.error = nullptr;
    try {
        switch (source.checkByURId(id, row.name)) {
        case Talvo::Source::Check::Invalid:
            row.outcome = NameRow::Invalid;
            return;
        case Talvo::Source::Check::Valid:
            row.outcome = NameRow::Named;
            return;
        case Talvo::Source::Check::Unchecked:
            break;
        }
        const Talvo::Source::Ref ref = source.getPrivateRefByURId(id);
        if (!ref.valid() || !ref.chemObj()) {
            row.outcome = NameRow::Invalid;
            return;
        }
        if (const NexaBase::Any* name = ref->searchProperty(nameKey, true))
            row.value.reset(name->clone());
        row.outcome = NameRow::Loaded;
    } catch (...) {
        row.error = std::current_exception();
    }
}

} // namespace

void fillCompoundNames(const Talvo::SharedSource& source, LabelKey labelKey,
    const MatchProgress::Opener& openProgress, unsigned threads)
{
    if (!source)
        return;
    const QString fileName = QFileInfo(QString::fromStdString(source->path())).fileName();
    const std::unique_ptr<MatchProgress> progress = MatchProgress::open(openProgress,
        QStringLiteral("Scanning Structure Names"), QString(), int(source->maxURId()));
    const Talvo::PropertyKey nameKey =
        Talvo::PropertyManager::instance().getReadPropertyKey("M_NAME");

    // Workers tell validity and names; the GUI thread stores the names and
    // shows the progress texts in record order, as one loop would.
    const unsigned rows = source->maxURId() + 1;
    std::vector<NameRow> ring(std::min(rows, NameWindow));
    const Talvo::Source& records = *source;
    RowPool pool(
        rows, threads == 0 ? Talvo::defaultWorkerCount() : threads,
        [&](std::size_t k) { readName(records, Talvo::URId(k), nameKey, ring[k % ring.size()]); },
        unsigned(ring.size()), [&progress] { progress->idle(); });
    for (Talvo::URId i = 0; i < rows;) {
        const Talvo::URId done = pool.waitBeyond(i);
        for (; i < done; ++i) {
            const QString j = QString::number(i + 1);
            NameRow& row = ring[i % ring.size()];
            switch (row.outcome) {
            case NameRow::Invalid:
                progress->setLabelText(QStringLiteral("Skipping invalid structure ") + j +
                    QStringLiteral(" in file ") + fileName);
                break;
            case NameRow::Named:
                source->setDataByURId(
                    i, labelKey.dataKey(), NexaBase::ScalarAny<std::string>(row.name));
                break;
            case NameRow::Loaded:
                if (row.value)
                    source->setDataByURId(i, labelKey.dataKey(), *row.value);
                else
                    source->setDataByURId(
                        i, labelKey.dataKey(), NexaBase::ScalarAny<std::string>(std::string()));
                break;
            case NameRow::Failed:
                // Where one loop would have stopped.
                std::rethrow_exception(row.error);
            }
            if (row.outcome != NameRow::Invalid)
                progress->setLabelText(QStringLiteral("Processing Structure ") + j +
                    QStringLiteral(" in file ") + fileName);
            progress->setValue(int(i));
        }
    }
}
