// The hit matrix (the match model's fillMatches, as the page runs it but
// without a progress dialog) on one thread against the same cells computed
// by plain RDKit substructure matching, and on one thread against every
// processor; then the match page's road through a file of a million
// drug-like records: the file opened (Source::append), its names gathered
// (fillCompoundNames, as when a structure file is opened beside no subgraph
// file) and the hit matrix of the sample subgraphs on every processor.
//   kiv_bench [RECORDS [PAGE_RECORDS]]   (100,000 and 1,000,000; 0 skips the page)

#include "DrugLikeSet.h"
#include "model/KIVMatchCalculation.h"

#include <CSRML/CompiledFile.h>
#include <CSRML/FileCache.h>
#include <CsrmlCalculators/CsrmlCalculators.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/ChemObj.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/RecordWorkers.h>
#include <Talvo/Source.h>

#include <GraphMol/FileParsers/MolSupplier.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/SmilesParse/SmilesWrite.h>
#include <GraphMol/ROMol.h>
#include <GraphMol/Substruct/SubstructMatch.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Processor time of the calling thread so far.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The machine's load averages, for figures taken on a shared machine.
std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The names pass as one loop that builds every record in turn, over the
// first count records: what opening a file cost before the names were
// gathered on every processor.
double namesByOneLoop(const std::string& sdf, unsigned count, void* label)
{
    Talvo::Source source;
    source.append(sdf);
    const Talvo::PropertyKey nameKey =
        Talvo::PropertyManager::instance().getReadPropertyKey("M_NAME");
    const auto start = std::chrono::steady_clock::now();
    for (Talvo::URId i = 0; i < count && i <= source.maxURId(); ++i) {
        const Talvo::Source::Ref ref = source.getRefByURId(i);
        if (!ref.valid())
            continue;
        const NexaBase::Any* name = ref->searchProperty(nameKey, true);
        if (name)
            source.setDataByURId(i, label, *name);
        else
            source.setDataByURId(i, label, NexaBase::ScalarAny<std::string>(std::string()));
    }
    return seconds(start);
}

// The match page's road through a large file; prints its figures and
// whether they meet their goals. oneThreadPerStructure: the hit matrix's
// time per structure on one thread, from the smaller run.
bool pageRoad(unsigned records, const Talvo::Source& subgraphs, double oneThreadPerStructure)
{
    const std::string sdf =
        std::string(BENCH_DATA_DIR) + "/druglike_" + std::to_string(records) + ".sdf";
    DrugLikeSet::write(sdf, records);
    const LabelKey label = LabelKey::column();
    const unsigned processors = Talvo::defaultWorkerCount();
    std::printf("load before the page road: %s\n", loadAverage().c_str());

    // Opened twice: the first reads the file into the page cache.
    {
        Talvo::Source warm;
        warm.append(sdf);
    }
    auto start = std::chrono::steady_clock::now();
    Talvo::SharedSource source(new Talvo::Source);
    if (!source->append(sdf)) {
        std::fprintf(stderr, "cannot read %s\n", sdf.c_str());
        return false;
    }
    const double appendTime = seconds(start);
    std::clock_t cpuStart = std::clock();
    const double callerStart = threadSeconds();
    start = std::chrono::steady_clock::now();
    fillCompoundNames(source, label, MatchProgress::Opener());
    const double namesTime = seconds(start);
    const double namesCpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // What the calling (GUI) thread spent storing names and progress texts
    // in record order: a part no number of workers shortens.
    const double namesCaller = threadSeconds() - callerStart;
    unsigned labelled = 0;
    for (Talvo::URId id = 0; id <= source->maxURId(); ++id)
        labelled += source->hasDataByURId(id, label.dataKey());
    const unsigned sample = std::min(records, 20000u);
    const double oneLoop = namesByOneLoop(sdf, sample, label.dataKey()) * records / sample;
    std::printf("match page, %u records: names %.2f s, append %.2f s\n", source->base_size(),
        namesTime, appendTime);
    std::printf("names: %u of %u records labelled, %.2f s processor time on %u threads "
                "(%.2f s of it on the calling thread); "
                "goals: under 5 s (%s), within 10 x append = %.2f s (%s); one loop building "
                "every record (estimated from %u records): %.1f s, %.1f x the names' time\n",
        labelled, source->base_size(), namesCpu, processors, namesCaller,
        namesTime < 5 ? "met" : "MISSED", 10 * appendTime,
        namesTime <= 10 * appendTime ? "met" : "MISSED", sample, oneLoop, oneLoop / namesTime);

    // The hit matrix of the sample subgraphs on every processor, against
    // one thread estimated from the smaller run.
    KIVMatches matches;
    cpuStart = std::clock();
    start = std::chrono::steady_clock::now();
    fillMatches(matches, subgraphs, *source, QString(), label, MatchProgress::Opener(), processors);
    const double matrixTime = seconds(start);
    const double matrixCpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double oneThread = oneThreadPerStructure * source->base_size();
    std::printf("hit matrix, %u records x %u subgraphs on %u threads: %.1f s, %.1f s processor "
                "time; one thread (estimated from the smaller run) %.1f s: speed-up %.2f "
                "(goal >= %.1f: %s); %d structures matched\n",
        source->base_size(), subgraphs.base_size(), processors, matrixTime, matrixCpu, oneThread,
        oneThread / matrixTime, 0.7 * processors,
        oneThread / matrixTime >= 0.7 * processors ? "met" : "MISSED", matches.matchedStructures);
    std::printf("load after the page road: %s\n", loadAverage().c_str());
    return labelled == source->base_size();
}

} // namespace

int main(int argc, char** argv)
{
    // The workbench gets these from the CSRML calculators module.
    Talvo::registerCsrmlCalculators();
    const unsigned records = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 100000u;
    const unsigned pageRecords = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1000000u;
    std::printf("load at the start: %s\n", loadAverage().c_str());
    const std::string sdf =
        std::string(BENCH_DATA_DIR) + "/druglike_" + std::to_string(records) + ".sdf";
    DrugLikeSet::write(sdf, records);

    Talvo::Source subgraphs;
    Talvo::Source structures;
    if (!subgraphs.append(SAMPLE_CSRML) || !structures.append(sdf)) {
        std::fprintf(stderr, "cannot read the input files\n");
        return 1;
    }
    const LabelKey label = LabelKey::column();

    // The hit matrix on one thread, then on every processor, each on a
    // fresh source so that neither finds the other's parsed records.
    // Processor time beside the wall time: on a busy machine the wall time
    // says little, while the processor time shows what the workers lose to
    // each other.
    auto matrix = [&](unsigned threads, KIVMatches& matches, double& cpu) {
        Talvo::Source fresh;
        fresh.append(sdf);
        const std::clock_t cpuStart = std::clock();
        const auto start = std::chrono::steady_clock::now();
        fillMatches(matches, subgraphs, fresh, QString(), label, MatchProgress::Opener(), threads);
        cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        return seconds(start);
    };
    KIVMatches matches;
    double matrixCpu = 0, parallelCpu = 0;
    const double matrixTime = matrix(1, matches, matrixCpu);
    const unsigned processors = Talvo::defaultWorkerCount();
    KIVMatches parallel;
    const double parallelTime = matrix(processors, parallel, parallelCpu);
    const bool identical = parallel.hits == matches.hits &&
        parallel.structureHitCounts == matches.structureHitCounts &&
        parallel.subgraphHitCounts == matches.subgraphHitCounts &&
        parallel.matchedStructures == matches.matchedStructures &&
        parallel.matchedSubgraphs == matches.matchedSubgraphs;

    // Plain RDKit: read, add hydrogens, match every query, one loop.
    const boost::shared_ptr<const CSRML::CompiledFile> queries =
        CSRML::FileCache::instance().get(SAMPLE_CSRML);
    if (!queries) {
        std::fprintf(stderr, "cannot compile %s\n", SAMPLE_CSRML);
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    RDKit::SubstructMatchParameters params;
    params.maxMatches = 1;
    std::vector<int> plain;
    unsigned row = 0;
    std::size_t differing = 0;
    RDKit::SDMolSupplier supplier(sdf);
    while (!supplier.atEnd()) {
        std::unique_ptr<RDKit::ROMol> read(supplier.next());
        if (read) {
            std::unique_ptr<RDKit::ROMol> mol(RDKit::MolOps::addHs(*read));
            for (std::size_t i = 0; i < queries->size(); ++i) {
                const RDKit::ROMol* q = queries->query(i).query();
                const int hit = q && !RDKit::SubstructMatch(*mol, *q, params).empty() ? 1 : 0;
                if (hit == matches.hits.at(row, unsigned(i)))
                    continue;
                // The first few, for a look at which side is right.
                if (++differing <= 5)
                    std::printf("differs: structure %u (%s), subgraph %zu: hit matrix %d, "
                                "plain RDKit %d\n",
                        row + 1, RDKit::MolToSmiles(*read).c_str(), i,
                        matches.hits.at(row, unsigned(i)), hit);
            }
        }
        ++row;
    }
    const double plainTime = seconds(start);

    std::printf("%u structures x %zu subgraphs: hit matrix (1 thread) %.2f s, plain RDKit %.2f s, "
                "ratio %.2f (goal: at most 1.3 x 0.76 = 0.99), %.1f us per structure; "
                "%zu cells differ\n",
        structures.base_size(), queries->size(), matrixTime, plainTime, matrixTime / plainTime,
        1e6 * matrixTime / structures.base_size(), differing);
    std::printf("hit matrix on %u threads %.2f s: speed-up %.2f (goal >= %.1f), matrix %s; "
                "processor time %.2f s on 1 thread, %.2f s on %u\n",
        processors, parallelTime, matrixTime / parallelTime, 0.7 * processors,
        identical ? "identical" : "DIFFERS", matrixCpu, parallelCpu, processors);
    const bool pageDone =
        pageRecords == 0 || pageRoad(pageRecords, subgraphs, matrixTime / structures.base_size());
    return identical && pageDone ? 0 : 1;
}
