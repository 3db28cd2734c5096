// Subgraph fingerprints through the property layer against RDKit's plain
// substructure matching of the same compiled queries.

#include "DrugLikeSet.h"

#include <Talvo/Compound.h>
#include <CsrmlCalculators/CsrmlCalculators.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <CSRML/CompiledFile.h>
#include <CSRML/FileCache.h>

#include <NexaBase/AnyDataHolder.h>

#include <GraphMol/FileParsers/MolSupplier.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/ROMol.h>
#include <GraphMol/Substruct/SubstructMatch.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Passed to DrugLikeSet::write, which keeps an existing file at the path whatever its record
// count.
const unsigned Records = 5000;

// Built once by data() and read by both benchmarks.
struct Data
{
    boost::shared_ptr<Talvo::Source> source;
    std::vector<Talvo::Source::Ref> records; // keeps every compound loaded
    Talvo::PropertyKey fingerprint;
    // The same SD records read by RDKit with explicit hydrogens added, for the plain matching.
    std::vector<std::unique_ptr<RDKit::ROMol>> molecules;
    boost::shared_ptr<const CSRML::CompiledFile> queries;
};

Data& data()
{
    // A static local, so the lambda runs only on the first call; it throws if the SD file or the
    // CSRML file cannot be read.
    static Data d = [] {
        Data d;
        const std::string sdf = std::string(BENCH_DATA_DIR) + "/druglike_5000.sdf";
        DrugLikeSet::write(sdf, Records);

        d.source.reset(new Talvo::Source());
        if (!d.source->append(sdf))
            throw std::runtime_error("cannot read " + sdf);
        // Ids run from 0 through maxURId inclusive; ids without a compound are skipped.
        for (Talvo::URId id = 0; id <= d.source->maxURId(); ++id) {
            Talvo::Source::Ref ref = d.source->getRefByURId(id);
            if (ref.compound())
                d.records.push_back(ref);
        }
        Talvo::PropertyManager& pm = Talvo::PropertyManager::instance();
        Talvo::CalculatorDescription desc =
            pm.createCalculatorDescription("CalcFingerprint", "1.0");
        // The reference dynamic_cast throws std::bad_cast if the parameter holds another type; the
        // fingerprint key is tied to SAMPLE_CSRML through this description.
        dynamic_cast<NexaBase::AnyDataHolder<std::string>&>(*desc.getParameter("CSRML_FILE"))
            .value() = SAMPLE_CSRML;
        d.fingerprint = pm.getCalculablePropertyKey("M_FINGERPRINT", desc);

        RDKit::SDMolSupplier supplier(sdf);
        while (!supplier.atEnd()) {
            std::unique_ptr<RDKit::ROMol> mol(supplier.next());
            if (mol)
                d.molecules.emplace_back(RDKit::MolOps::addHs(*mol));
        }
        // The same file the calculator was given, so both benchmarks run the same queries.
        d.queries = CSRML::FileCache::instance().get(SAMPLE_CSRML);
        if (!d.queries)
            throw std::runtime_error("cannot read " + std::string(SAMPLE_CSRML));
        std::printf("%zu structures, %zu RDKit molecules, %zu subgraphs\n", d.records.size(),
            d.molecules.size(), d.queries->size());
        return d;
    }();
    return d;
}

void FingerprintProperty(benchmark::State& state)
{
    Data& d = data();
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const Talvo::Source::Ref& ref : d.records) {
            Talvo::Compound& c = *ref.compound();
            // Removing the stored value first makes getProperty compute the fingerprint anew on
            // each iteration.
            c.removeProperty(d.fingerprint);
            const NexaBase::Any& bits = *c.getProperty(d.fingerprint);
            for (unsigned i = 0; i < bits.size(); ++i)
                hits += bits[i].toBool();
        }
        benchmark::DoNotOptimize(hits);
    }
    // One item per record, so items per second compare with the RDKit benchmark's one item per
    // molecule.
    state.SetItemsProcessed(state.iterations() * std::int64_t(d.records.size()));
}

void PlainSubstructMatch(benchmark::State& state)
{
    Data& d = data();
    RDKit::SubstructMatchParameters params;
    // Only whether a query matches is counted, so the search stops at the first match.
    params.maxMatches = 1;
    params.uniquify = false;
    params.recursionPossible = false;
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const auto& mol : d.molecules)
            for (std::size_t i = 0; i < d.queries->size(); ++i)
                if (const RDKit::ROMol* q = d.queries->query(i).query())
                    hits += !RDKit::SubstructMatch(*mol, *q, params).empty();
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(d.molecules.size()));
}

// Remembers each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Only per-iteration runs are kept, not aggregates; times are in the benchmark's unit,
    // milliseconds here.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

BENCHMARK(FingerprintProperty)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(PlainSubstructMatch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Registration comes before data(), which creates a CalcFingerprint description.
    Talvo::registerCsrmlCalculators();
    // Setup runs here, so its cost and its printout fall outside the timings.
    data();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names carry the suffix that MinTime(2.0) adds; if a run is missing, no ratio is printed.
    const auto ours = reporter.times.find("FingerprintProperty/min_time:2.000");
    const auto plain = reporter.times.find("PlainSubstructMatch/min_time:2.000");
    // Guards against a missing run and against dividing by zero.
    if (ours != reporter.times.end() && plain != reporter.times.end() && plain->second > 0)
        std::printf("M_FINGERPRINT %.1f ms, plain SubstructMatch %.1f ms, ratio %.2f (goal: at "
                    "most 1.30)\n",
            ours->second, plain->second, ours->second / plain->second);
    benchmark::Shutdown();
    return 0;
}
