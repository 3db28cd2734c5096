// Structural keys per second over an SD file of about 5,000 drug-like
// records, beside RDKit's MACCS keys of the same molecules:
//   - compounds already built (parsing excluded): CalcMDLKeys on every
//     compound against MACCSFingerprints::getFingerprintAsBitVect on every
//     RDKit molecule;
//   - the whole road (parsing included): reading the file through a source
//     and computing the keys of every record, against RDKit's SD supplier
//     and the MACCS keys of every molecule.
//
// The file is made once from the NCI SMILES set that RDKit's data package
// ships (2D positions computed by RDKit); without that set the key table's
// SMILES fixture is repeated instead.

#include "CalcMDLKeys.h"
#include "NciSdSet.h"

#include <NexaBase/ParameterList.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/Compound.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <DataStructs/ExplicitBitVect.h>
#include <GraphMol/FileParsers/MolSupplier.h>
#include <GraphMol/Fingerprints/MACCS.h>
#include <RDGeneral/RDLog.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// The NCI set as it is, or else the key table's SMILES repeated to about
// as many records.
void writeSdFile(const std::string& path)
{
    std::ofstream file(path);
    std::ifstream smiles(NciSdSet::smilesPath());
    const bool nci = smiles.good();
    if (!nci)
        smiles.open(std::string(FIXTURE_DIR) + "/keys.smi");
    const std::vector<NciSdSet::Entry> entries = NciSdSet::readSmiles(smiles);
    const unsigned repeats = nci ? 1 : 5000 / unsigned(entries.size() + 1) + 1;
    NciSdSet::writeSd(entries, file, "", repeats);
}

const std::string& dataFile()
{
    static const std::string path = [] {
        namespace fs = std::filesystem;
        fs::create_directories(BENCH_DATA_DIR);
        const std::string out = std::string(BENCH_DATA_DIR) + "/keys_nci5k.sdf";
        if (fs::exists(out) && fs::file_size(out) > 0)
            return out;
        const std::string part = out + "." + std::to_string(getpid()) + ".part";
        writeSdFile(part);
        fs::rename(part, out);
        return out;
    }();
    return path;
}

Talvo::PropertyKey keysProperty()
{
    return Talvo::PropertyManager::instance().getCalculablePropertyKey("M_MDLKEYS", "", "");
}

// One calculator for the whole run, as the property manager keeps one.
Talvo::CalcMDLKeys& calculator()
{
    static NexaBase::ParameterList parameters = [] {
        NexaBase::ParameterList p;
        p.set("Bitlength", new NexaBase::ScalarAny<std::string>("Basic"));
        return p;
    }();
    static Talvo::CalcMDLKeys calc(Talvo::CalculatorInfo("CalcMDLKeys", ""), &parameters,
        {{"M_MDLKEYS", keysProperty()}}, Talvo::CalculatorCreationPolicy());
    return calc;
}

// Reads the data file into a source and visits each record that builds.
template<class Visit>
void forEachCompound(Visit visit)
{
    Talvo::Source source;
    source.append(dataFile());
    for (Talvo::URId id = 0; id < source.base_size(); ++id) {
        const Talvo::Source::Ref ref = source.getRefByURId(id);
        if (ref.compound())
            visit(*ref.compound());
    }
}

// The records as compounds, built once; their ring and aromaticity
// properties are computed once before the timing.
const std::vector<std::unique_ptr<Talvo::Compound>>& compounds()
{
    static const std::vector<std::unique_ptr<Talvo::Compound>> all = [] {
        std::vector<std::unique_ptr<Talvo::Compound>> result;
        forEachCompound([&result](Talvo::Compound& compound) {
            result.push_back(std::make_unique<Talvo::Compound>(compound));
            calculator().calcForCompound(*result.back());
        });
        return result;
    }();
    return all;
}

const std::vector<std::unique_ptr<RDKit::ROMol>>& molecules()
{
    static const std::vector<std::unique_ptr<RDKit::ROMol>> all = [] {
        std::vector<std::unique_ptr<RDKit::ROMol>> result;
        RDKit::SDMolSupplier supplier(dataFile());
        while (!supplier.atEnd()) {
            std::unique_ptr<RDKit::ROMol> mol(supplier.next());
            if (mol)
                result.push_back(std::move(mol));
        }
        return result;
    }();
    return all;
}

void BM_KeysBuilt(benchmark::State& state)
{
    const auto& all = compounds();
    for (auto _ : state)
        for (const auto& c : all)
            calculator().calcForCompound(*c);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size()));
}

// The working copy alone, which every calculation makes first.
void BM_CompoundCopy(benchmark::State& state)
{
    const auto& all = compounds();
    for (auto _ : state)
        for (const auto& c : all) {
            Talvo::Compound copy(*c);
            benchmark::DoNotOptimize(&copy);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size()));
}

void BM_RDKitMACCSBuilt(benchmark::State& state)
{
    const auto& all = molecules();
    for (auto _ : state) {
        for (const auto& mol : all) {
            std::unique_ptr<ExplicitBitVect> fp(
                RDKit::MACCSFingerprints::getFingerprintAsBitVect(*mol));
            benchmark::DoNotOptimize(fp.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size()));
}

void BM_KeysParsed(benchmark::State& state)
{
    long records = 0;
    for (auto _ : state)
        forEachCompound([&records](Talvo::Compound& compound) {
            calculator().calcForCompound(compound);
            ++records;
        });
    state.SetItemsProcessed(records);
}

void BM_RDKitMACCSParsed(benchmark::State& state)
{
    long records = 0;
    for (auto _ : state) {
        RDKit::SDMolSupplier supplier(dataFile());
        while (!supplier.atEnd()) {
            std::unique_ptr<RDKit::ROMol> mol(supplier.next());
            if (!mol)
                continue;
            std::unique_ptr<ExplicitBitVect> fp(
                RDKit::MACCSFingerprints::getFingerprintAsBitVect(*mol));
            benchmark::DoNotOptimize(fp.get());
            ++records;
        }
    }
    state.SetItemsProcessed(records);
}

BENCHMARK(BM_KeysBuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompoundCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RDKitMACCSBuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeysParsed)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RDKitMACCSParsed)->Unit(benchmark::kMillisecond)->Iterations(2);

// Keeps each benchmark's items per second for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            const auto it = r.counters.find("items_per_second");
            if (it != r.counters.end())
                rates[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double rate(const std::string& prefix) const
    {
        for (const auto& r : rates)
            if (r.first.rfind(prefix, 0) == 0)
                return r.second;
        return 0.0;
    }
    std::map<std::string, double> rates;
};

} // namespace

int main(int argc, char** argv)
{
    boost::logging::disable_logs("rdApp.*");
    benchmark::Initialize(&argc, argv);
    std::cout << "data: " << dataFile() << " (" << compounds().size() << " compounds, "
              << molecules().size() << " RDKit molecules)\n";
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double built = reporter.rate("BM_KeysBuilt"),
                 maccsBuilt = reporter.rate("BM_RDKitMACCSBuilt");
    const double parsed = reporter.rate("BM_KeysParsed"),
                 maccsParsed = reporter.rate("BM_RDKitMACCSParsed");
    std::printf("\nparsing excluded: CalcMDLKeys %.0f/s, RDKit MACCS %.0f/s: ratio %.2f (goal: at "
                "least 2)\n",
        built, maccsBuilt, maccsBuilt > 0 ? built / maccsBuilt : 0.0);
    std::printf(
        "parsing included: CalcMDLKeys %.0f/s, RDKit MACCS %.0f/s: ratio %.2f (goal: at least 1)\n",
        parsed, maccsParsed, maccsParsed > 0 ? parsed / maccsParsed : 0.0);
    benchmark::Shutdown();
    return 0;
}
