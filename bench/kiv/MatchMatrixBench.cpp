// The hit matrix (calculate_matches without the dialog's repaints) on one
// thread against the same cells computed by plain RDKit substructure
// matching, and on one thread against every processor.

#include "DrugLikeSet.h"
#include "model/KIVMatchCalculation.h"
#include <ZOF/ProgressDialog.h>

#include <CSRML/CompiledFile.h>
#include <CSRML/FileCache.h>
#include <CsrmlCalculators/CsrmlCalculators.h>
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
#include <memory>
#include <string>
#include <vector>

namespace {

class SilentProgress : public ProgressDialog
{
public:
    void setLabelText(const QString&) override { }
    void setValue(int) override { }
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

int main(int argc, char** argv)
{
    // The workbench gets these from the CSRML calculators module.
    Talvo::registerCsrmlCalculators();
    const unsigned records = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 100000u;
    const std::string sdf =
        std::string(BENCH_DATA_DIR) + "/druglike_" + std::to_string(records) + ".sdf";
    DrugLikeSet::write(sdf, records);
    ProgressDialog::create = [](QWidget*, const QString&, const QString&, const QString&, int) {
        return std::unique_ptr<ProgressDialog>(new SilentProgress);
    };

    Talvo::Source subgraphs;
    Talvo::Source structures;
    if (!subgraphs.append(SAMPLE_CSRML) || !structures.append(sdf)) {
        std::fprintf(stderr, "cannot read the input files\n");
        return 1;
    }
    void* label = Talvo::Source::getDataKey("LABEL");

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
        calculate_matches(matches, subgraphs, fresh, QString(), label, nullptr, threads);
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
    ProgressDialog::reset();
    return identical ? 0 : 1;
}
