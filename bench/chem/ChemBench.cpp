// Reading speed of the chemistry library beside RDKit on one SD file of
// about 5,000 drug-like records: indexing a file against parsing every
// record with RDKit's SD supplier, and building one compound with explicit
// hydrogens and reading its ring and aromaticity properties against RDKit's
// own parse, add-hydrogens and ring perception of the same record.
//
// The file is made once from the NCI SMILES set that RDKit's data package
// ships (2D positions computed by RDKit); without that set the test
// fixtures are repeated instead.

#include "NciSdSet.h"

#include <Talvo/Compound.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <NexaBase/Any.h>

#include <GraphMol/FileParsers/FileParsers.h>
#include <GraphMol/FileParsers/MolSupplier.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>
#include <RDGeneral/RDLog.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace {

std::string dataFile()
{
    static std::string const path = [] {
        namespace fs = std::filesystem;
        fs::create_directories(BENCH_DATA_DIR);
        std::string out = std::string(BENCH_DATA_DIR) + "/nci5k.sdf";
        if (fs::exists(out) && fs::file_size(out) > 0)
            return out;
        std::string tmp = out + ".part";
        {
            std::ofstream file(tmp);
            if (NciSdSet::write(file) == 0) {
                std::ifstream in(std::string(FIXTURE_DIR) + "/molecules.sdf");
                std::stringstream s;
                s << in.rdbuf();
                for (int i = 0; i < 625; ++i)
                    file << s.str();
            }
        }
        fs::rename(tmp, out);
        return out;
    }();
    return path;
}

// The record texts of the file, split once.
const std::vector<std::string>& records()
{
    static const std::vector<std::string> r = [] {
        Talvo::Source s;
        s.append(dataFile());
        std::vector<std::string> texts;
        for (unsigned i = 0; i < s.base_size(); ++i)
            texts.push_back(s.getText(i));
        return texts;
    }();
    return r;
}

void BM_TalvoIndex(benchmark::State& state)
{
    std::string const path = dataFile();
    for (auto _ : state) {
        Talvo::Source s;
        s.append(path);
        benchmark::DoNotOptimize(s.base_size());
    }
    state.counters["records"] = static_cast<double>(records().size());
}

void BM_RDKitSupplierParseAll(benchmark::State& state)
{
    std::string const path = dataFile();
    for (auto _ : state) {
        RDKit::SDMolSupplier supplier(path);
        unsigned n = 0;
        while (!supplier.atEnd()) {
            std::unique_ptr<RDKit::ROMol> m(supplier.next());
            n += m ? 1 : 0;
        }
        benchmark::DoNotOptimize(n);
    }
}

void BM_TalvoBuildAndReadRings(benchmark::State& state)
{
    auto& pm = Talvo::PropertyManager::instance();
    Talvo::PropertyKey const aromatic = pm.getCalculablePropertyKey("A_AROMATIC", "", "");
    Talvo::PropertyKey const nRing = pm.getCalculablePropertyKey("A_NRING", "", "");
    Talvo::PropertyKey const ringSize = pm.getCalculablePropertyKey("A_RINGSIZE", "", "");
    Talvo::PropertyKey const bondRing = pm.getCalculablePropertyKey("B_RING", "", "");
    Talvo::PropertyKey const bondAromatic = pm.getCalculablePropertyKey("B_AROMATIC", "", "");
    Talvo::PropertyKey const sssr = pm.getCalculablePropertyKey("M_G_SSSR", "", "");
    const std::vector<std::string>& texts = records();
    for (auto _ : state) {
        long sum = 0;
        for (const std::string& t : texts) {
            std::unique_ptr<Talvo::Compound> c;
            try {
                c = Talvo::Compound::fromMolBlock(t);
            } catch (...) {
                continue;
            }
            for (Talvo::Atom* a : c->atoms())
                sum += a->getProperty(aromatic)->toBool() + a->getProperty(nRing)->toInt() +
                    a->getProperty(ringSize)->toInt();
            for (Talvo::SigmaSys* b : c->bonds())
                sum += b->getProperty(bondRing)->toBool() + b->getProperty(bondAromatic)->toBool();
            sum += c->getGroups(sssr)->size();
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_RDKitParseAddHsRings(benchmark::State& state)
{
    const std::vector<std::string>& texts = records();
    for (auto _ : state) {
        long sum = 0;
        for (const std::string& t : texts) {
            std::unique_ptr<RDKit::RWMol> m;
            try {
                m.reset(RDKit::MolBlockToMol(t, true, false));
            } catch (...) {
                continue;
            }
            if (!m)
                continue;
            RDKit::MolOps::addHs(*m, false, true);
            const RDKit::RingInfo* ri = m->getRingInfo();
            if (!ri->isInitialized())
                RDKit::MolOps::findSSSR(*m);
            for (const RDKit::Atom* a : m->atoms())
                sum += a->getIsAromatic() + ri->numAtomRings(a->getIdx()) +
                    ri->minAtomRingSize(a->getIdx());
            for (const RDKit::Bond* b : m->bonds())
                sum += (ri->numBondRings(b->getIdx()) > 0) + b->getIsAromatic();
            sum += ri->numRings();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Building one long chain from its SMILES text: the build is linear in the
// atom count (goal: 20,000 atoms well under a second).
void BM_TalvoBuildChain(benchmark::State& state)
{
    std::string const smiles(static_cast<std::size_t>(state.range(0)), 'C');
    for (auto _ : state) {
        std::unique_ptr<Talvo::Compound> c = Talvo::Compound::fromSmiles(smiles);
        benchmark::DoNotOptimize(c->layoutTooLarge());
    }
    state.counters["atoms"] = static_cast<double>(state.range(0));
}

// The computed 2D layout of a chain at the size bound and below it, as a
// grid cell asks for it (goal: the bound's layout within a few hundred ms).
void BM_TalvoLayoutChain(benchmark::State& state)
{
    auto& pm = Talvo::PropertyManager::instance();
    Talvo::PropertyKey const xy = pm.getCalculablePropertyKey("A_XY", "", "");
    std::string const smiles(static_cast<std::size_t>(state.range(0)), 'C');
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Talvo::Compound> c = Talvo::Compound::fromSmiles(smiles);
        state.ResumeTiming();
        benchmark::DoNotOptimize(c->getAtomByIndex(0).getProperty(xy));
    }
}

BENCHMARK(BM_TalvoBuildChain)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_TalvoLayoutChain)
    ->Arg(100)
    ->Arg(Talvo::Compound::MaxLaidOutAtoms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_TalvoIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RDKitSupplierParseAll)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TalvoBuildAndReadRings)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RDKitParseAddHsRings)->Unit(benchmark::kMillisecond)->Iterations(2);

// Keeps each benchmark's real time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    boost::logging::disable_logs("rdApp.*");
    benchmark::Initialize(&argc, argv);
    std::cout << "data: " << dataFile() << " (" << records().size() << " records)\n";
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const char* name) {
        for (auto const& t : reporter.times)
            if (t.first.rfind(name, 0) == 0)
                return t.second;
        return 0.0;
    };
    double index = time("BM_TalvoIndex"), supplier = time("BM_RDKitSupplierParseAll");
    double build = time("BM_TalvoBuildAndReadRings"), rdkit = time("BM_RDKitParseAddHsRings");
    std::printf("\nindexing: talvo %.1f ms, RDKit SD supplier %.1f ms: %.1f times faster (goal: at "
                "least 10)\n",
        index, supplier, index > 0 ? supplier / index : 0.0);
    std::printf("compound build + ring reads: talvo %.1f ms, RDKit parse + addHs + rings %.1f ms: "
                "ratio %.2f "
                "(goal: at most 1.5)\n",
        build, rdkit, rdkit > 0 ? build / rdkit : 0.0);
    benchmark::Shutdown();
    return 0;
}
