#include "KIVMatchCalculation.h"

#include "CSRMLContentView.h"
#include "Contents/CompoundContentView.h"
#include "ProgressDialog.h"

#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>
#include <NexaBase/WrongTypeException.h>
#include <Talvo/CalculatorDescription.h>
#include <Talvo/ChemObj.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <Talvo/RecordWorkers.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The record's name for the label column: its "M_NAME" or the empty text.
void storeName(Talvo::Source& source, Talvo::URId id, const Talvo::Source::Ref& ref,
    const Talvo::PropertyKey& nameKey, void* labelKey)
{
    const NexaBase::Any* name = ref->searchProperty(nameKey, true);
    if (name)
        source.setDataByURId(id, labelKey, *name);
    else
        source.setDataByURId(id, labelKey, NexaBase::ScalarAny<std::string>(std::string()));
}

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
    for (unsigned i = 0; i < bits->size() && i < columns; ++i) {
        const auto* bit = dynamic_cast<const NexaBase::ScalarAny<bool>*>(&(*bits)[i]);
        if (!bit)
            throw NexaBase::RuntimeException("the fingerprint is no list of truth values");
        hits(k, i) = bit->toBool() ? 1 : 0;
    }
    result.outcome = RowResult::Computed;
}

// Computes the rows on worker threads (none of them the GUI thread) and
// tells the GUI thread how far the rows are done in record order. With one
// thread, or when no thread can be started, each row is computed on the
// calling thread when it is waited for.
class RowPool
{
public:
    // compute must not throw.
    RowPool(unsigned rows, unsigned threads, std::function<void(std::size_t)> compute)
        : mRows(rows), mCompute(std::move(compute)), mDone(rows, 0)
    {
        if (threads <= 1 || rows <= 1)
            return;
        try {
            mDriver = std::thread([this, threads] {
                Talvo::forEachIndex(mRows, threads, [this](std::size_t k) {
                    if (!mStop.load(std::memory_order_relaxed))
                        mCompute(k);
                    finish(k);
                });
            });
        } catch (const std::exception&) {
            // No thread to be had: the rows are computed inline.
        }
    }
    ~RowPool() { join(); }

    // The first record id at or after k that is not done yet, once record k
    // is done; events are processed while the wait lasts, so that the
    // window stays live.
    unsigned waitBeyond(unsigned k)
    {
        if (!mDriver.joinable()) {
            mCompute(k);
            return k + 1;
        }
        // Woken only when every row is done: a wake-up per row would take
        // a processor from the workers each time. Between, the rows done so
        // far are taken in steps of kStep, and the window's events handled.
        std::unique_lock<std::mutex> lock(mMutex);
        while (!mDone[k]) {
            if (!mChanged.wait_for(lock, kStep, [this] { return mFinished == mRows; })) {
                lock.unlock();
                QCoreApplication::processEvents();
                lock.lock();
            }
        }
        unsigned end = k;
        while (end < mRows && mDone[end])
            ++end;
        return end;
    }

    // Stops handing out rows and waits for the workers.
    void join()
    {
        mStop.store(true, std::memory_order_relaxed);
        if (mDriver.joinable())
            mDriver.join();
    }

private:
    void finish(std::size_t k)
    {
        bool last = false;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mDone[k] = 1;
            last = ++mFinished == mRows;
        }
        if (last)
            mChanged.notify_one();
    }

    const unsigned mRows;
    std::function<void(std::size_t)> mCompute;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<char> mDone;
    unsigned mFinished = 0;
    static constexpr std::chrono::milliseconds kStep{30};
    std::atomic<bool> mStop{false};
    std::thread mDriver;
};

} // namespace

void calculate_matches(KIVMatches& matches, CSRMLContentView& subgraphView,
    CompoundContentView& compoundView, void* labelKey, QWidget* parent)
{
    const Talvo::SharedSource subgraphs = subgraphView.source();
    const Talvo::SharedSource structures = compoundView.source();
    if (!subgraphs || !structures)
        return;
    const QString base = subgraphView.contentLabel() + QStringLiteral(" versus ") +
        compoundView.contentLabel() + QStringLiteral("\n");
    calculate_matches(matches, *subgraphs, *structures, base, labelKey, parent);
}

void calculate_matches(KIVMatches& matches, const Talvo::Source& subgraphs,
    Talvo::Source& structures, const QString& base, void* labelKey, QWidget* parent,
    unsigned threads)
{
    Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
    const Talvo::PropertyKey nameKey = manager.getReadPropertyKey("M_NAME");
    Talvo::CalculatorDescription description =
        manager.createCalculatorDescription("CalcFingerprint", "1.0");
    NexaBase::Any* file = description.getParameter("CSRML_FILE");
    auto* text = dynamic_cast<NexaBase::AnyDataHolder<std::string>*>(file);
    if (!text)
        throw NexaBase::WrongTypeException(
            file ? file->getBaseTypeString() : std::string("none"), typeid(std::string), "");
    text->setValue(subgraphs.path());
    const Talvo::PropertyKey fingerprintKey =
        manager.getCalculablePropertyKey("M_FINGERPRINT", description);

    if (subgraphs.empty() || structures.empty())
        return;

    // Fixed here: the rows the matrix has room for.
    const unsigned rows = structures.maxURId() + 1;
    const unsigned columns = subgraphs.maxURId() + 1;
    matches.hits.resize(rows, columns);
    matches.structureHitCounts.resize(rows, 0);
    matches.subgraphHitCounts.resize(columns, 0);

    std::unique_ptr<ProgressDialog> progress = ProgressDialog::create(parent,
        QStringLiteral("Precalculating Matches"), base, QString(), int(structures.maxURId()));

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

    bool copyNames = true;
    auto record = [&](Talvo::URId k) {
        const QString j = QString::number(k + 1);
        RowResult& r = results[k];
        if (r.outcome == RowResult::Invalid) {
            progress->setLabelText(base + QStringLiteral("Skipped invalid Structure ") + j);
            return;
        }
        progress->setLabelText(base + QStringLiteral("Processing Structure ") + j);
        bool failed = r.outcome == RowResult::Failed;
        try {
            if (copyNames) {
                if (structures.hasDataByURId(k, labelKey)) {
                    copyNames = false;
                    namesWanted.store(false, std::memory_order_relaxed);
                } else if (r.nameFailed) {
                    throw NexaBase::RuntimeException("the name could not be read");
                } else if (r.name) {
                    structures.setDataByURId(k, labelKey, *r.name);
                } else {
                    structures.setDataByURId(
                        k, labelKey, NexaBase::ScalarAny<std::string>(std::string()));
                }
            }
        } catch (...) {
            // One loop would not have read the fingerprint at all.
            for (unsigned i = 0; i < columns; ++i)
                matches.hits(k, i) = 0;
            failed = true;
        }
        r.name.reset();
        if (failed)
            progress->setLabelText(base + QStringLiteral("Structure ") + j +
                QStringLiteral(" could not be processed, skipped."));
    };

    RowPool pool(rows, threads == 0 ? Talvo::defaultWorkerCount() : threads, compute);
    for (Talvo::URId k = 0; k < rows;) {
        const Talvo::URId done = pool.waitBeyond(k);
        for (; k < done; ++k)
            record(k);
        progress->setValue(int(k - 1));
    }
    pool.join();

    // Counted afresh, so that a record filled again is not counted twice.
    matches.matchedStructures = 0;
    matches.matchedSubgraphs = 0;
    for (unsigned r = 0; r < rows; ++r) {
        int sum = 0;
        for (unsigned c = 0; c < columns; ++c)
            sum += matches.hits.at(r, c);
        matches.structureHitCounts[r] = sum;
        if (sum > 0)
            ++matches.matchedStructures;
    }
    for (unsigned c = 0; c < columns; ++c) {
        int sum = 0;
        for (unsigned r = 0; r < rows; ++r)
            sum += matches.hits.at(r, c);
        matches.subgraphHitCounts[c] = sum;
        if (sum > 0)
            ++matches.matchedSubgraphs;
    }
}

void persist_compound_names(const Talvo::SharedSource& source, void* labelKey, QWidget* parent)
{
    if (!source)
        return;
    const QString fileName = QFileInfo(QString::fromStdString(source->path())).fileName();
    std::unique_ptr<ProgressDialog> progress = ProgressDialog::create(parent,
        QStringLiteral("Scanning Structure Names"), QString(), QString(), int(source->maxURId()));
    const Talvo::PropertyKey nameKey =
        Talvo::PropertyManager::instance().getReadPropertyKey("M_NAME");
    for (Talvo::URId i = 0; i < source->maxURId() + 1; ++i) {
        const QString j = QString::number(i + 1);
        const Talvo::Source::Ref ref = source->getRefByURId(i);
        if (!ref.valid() || !ref.chemObj()) {
            progress->setLabelText(QStringLiteral("Skipping invalid structure ") + j +
                QStringLiteral(" in file ") + fileName);
        } else {
            storeName(*source, i, ref, nameKey, labelKey);
            progress->setLabelText(QStringLiteral("Processing Structure ") + j +
                QStringLiteral(" in file ") + fileName);
        }
        progress->setValue(int(i));
    }
}
