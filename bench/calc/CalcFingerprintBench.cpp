// `talvo calc CalcFingerprint` at the subgraph bound: 4,000,000 one-atom
// subgraphs (the most a CSRML file holds) over the first 9 records of
// bzr.sdf, with --threads 1, 2 and 8, each run in a process of its own, so
// that its time and peak resident memory are its own. Prints per run the
// time, the processor time and the peak, the peak per extra thread, the
// speed-up of 8 threads over 1, and whether the outputs are byte-identical;
// then the reading and compiling of the CSRML file alone, on 1 and 8
// threads (most of each run at this size), and the machine's load.
// Goals: at 8 threads within 2.3 GB and a few MB per thread more than at 1,
// and at least 3 times faster than 1 thread.
//
//   calc_fingerprint_bench [TMPDIR [SUBGRAPHS]]   (writes about 250 MB there)

#include "BzrStructures.h"
#include "CalcRun.h"
#include "ChildRun.h"
#include "OneAtomSubgraphs.h"

#include <CSRML/FileCache.h>
#include <CsrmlCalculators/CsrmlCalculators.h>

#include <RDGeneral/RDLog.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Run
{
    unsigned threads;
    ChildOutcome outcome;
};

} // namespace

int main(int argc, char** argv)
{
    const fs::path dir = fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) /
        ("calc_fingerprint_bench." + std::to_string(::getpid()));
    const unsigned subgraphs = argc > 2 ? unsigned(std::atol(argv[2])) : 4000000;
    fs::create_directories(dir);
    const fs::path structures = dir / "bzr9.sdf";
    if (!writeBzrRecords(structures, 9)) {
        std::printf("FAILED: %s is missing (install rdkit-data)\n", bzrPath().c_str());
        return 1;
    }
    const fs::path file = dir / "one.xml";
    writeOneAtomSubgraphs(file, subgraphs);
    std::printf("load at the start: %s\n", loadAverage().c_str());
    std::fflush(stdout);

    std::vector<Run> runs;
    for (unsigned threads : {1u, 2u, 8u}) {
        std::fflush(stdout);
        const ChildOutcome o = inChild([&] {
            RDLog::LogStateSetter quiet;
            Talvo::registerCsrmlCalculators();
            return answerOf(runCalcHashed({"--threads", std::to_string(threads), "CalcFingerprint",
                "M_FINGERPRINT", "CSRML_FILE=" + file.string(), structures.string()}));
        });
        std::printf("%u one-atom subgraphs over 9 structures, --threads %u: %.1f s (processor "
                    "time %.1f s), peak %.0f MB; output %s\n",
            subgraphs, threads, o.seconds, o.processorSeconds, double(o.peakKB) / 1024,
            o.answer.c_str());
        runs.push_back({threads, o});
    }
    for (unsigned threads : {1u, 8u}) {
        const ChildOutcome read = inChild([&] {
            std::string error;
            return CSRML::FileCache::instance().get(
                       file.string(), &error, nullptr, nullptr, threads)
                ? std::string("read")
                : error;
        });
        std::printf("the CSRML file read and compiled alone on %u thread%s: %.1f s (processor "
                    "time %.1f s), peak %.0f MB\n",
            threads, threads == 1 ? "" : "s", read.seconds, read.processorSeconds,
            double(read.peakKB) / 1024);
    }
    fs::remove_all(dir);

    const ChildOutcome& one = runs.front().outcome;
    const ChildOutcome& eight = runs.back().outcome;
    bool same = true;
    for (const Run& r : runs)
        same = same && r.outcome.ended && r.outcome.answer == one.answer &&
            r.outcome.answer.compare(0, 2, "0 ") == 0;
    const double perThreadMb = double(eight.peakKB - one.peakKB) / 1024 / 7;
    const double speedUp = one.seconds / eight.seconds;
    const bool memoryMet = double(eight.peakKB) / 1024 <= 2.3 * 1024 && perThreadMb <= 10;
    const bool speedMet = speedUp >= 3;
    std::printf("outputs %s; peak per extra thread %.1f MB; speed-up of 8 threads over 1 %.2f "
                "(processor time %.2f)\n",
        same ? "identical" : "DIFFER", perThreadMb, speedUp,
        one.processorSeconds / eight.processorSeconds);
    std::printf("goal: 8 threads within 2.3 GB and 10 MB per extra thread: %s; at least 3 times "
                "faster than 1: %s\n",
        memoryMet ? "met" : "MISSED", speedMet ? "met" : "MISSED");
    std::printf("load at the end: %s\n", loadAverage().c_str());
    return same && memoryMet && speedMet ? 0 : 1;
}
