// Matching on the "Subgraph Match" page beside `talvo calc` at the same
// threads: files of 100,000, 300,000 and 1,000,000 subgraphs of six kinds
// (one-atom, two-atom and C=O subgraphs, some with ids and nicks) against
// the 163 structures of bzr.sdf. Each open on the page (offscreen, with its
// real progress dialogs: the file read, matched and shown) and each calc
// run (the file read, every line written) runs in a process of its own on
// one thread per processor. Prints both times, their ratio and the time
// per subgraph of each size. Goals: the page within 1.5 times calc, and
// its time per subgraph at 1,000,000 within 1.5 times that at 100,000.
//
//   kiv_page_match_bench [TMPDIR [SUBGRAPHS ...]]   (writes up to 110 MB there)
//   kiv_page_match_bench --one STRUCTURES SUBGRAPHS   one open on the page in
//                                          this process (for a profiler)

#include "BzrStructures.h"
#include "CalcRun.h"
#include "ChildRun.h"
#include "PageInWindow.h"
#include "VariedSubgraphs.h"

#include "page/CSRMLContentView.h"
#include "page/KIVMatchContent.h"

#include <CsrmlCalculators/CsrmlCalculators.h>
#include <Talvo/RecordWorkers.h>
#include <Talvo/Source.h>

#include <RDGeneral/RDLog.h>

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The child's side: the page in the window with the structure file open,
// then the subgraph file opened; answers "<seconds> <subgraphs shown>
// <error box>".
std::string openOnPage(const std::string& structures, const std::string& subgraphs)
{
    RDLog::LogStateSetter quiet;
    PageInWindow inWindow(structures);
    KIVMatchContent* page = &inWindow.page();

    const auto start = std::chrono::steady_clock::now();
    page->openCSRMLFile(QString::fromStdString(subgraphs));
    QCoreApplication::processEvents();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    CSRMLContentView* view = page->currentSubgraphView();
    const unsigned shown = view && view->source() ? view->source()->base_size() : 0;
    std::ostringstream answer;
    answer << seconds << ' ' << shown << ' ' << (inWindow.error().isEmpty() ? "-" : "box");
    return answer.str();
}

struct Figures
{
    unsigned subgraphs = 0;
    double page = 0;
    double calc = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--one") {
        std::printf("%s\n", openOnPage(argv[2], argv[3]).c_str());
        return 0;
    }
    const fs::path dir = fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) /
        ("kiv_page_match_bench." + std::to_string(::getpid()));
    std::vector<unsigned> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(unsigned(std::atol(argv[i])));
    if (sizes.empty())
        sizes = {100000, 300000, 1000000};
    fs::create_directories(dir);
    if (!fs::exists(bzrPath())) {
        std::printf("FAILED: %s is missing (install rdkit-data)\n", bzrPath().c_str());
        return 1;
    }
    const std::string threads = std::to_string(Talvo::defaultWorkerCount());
    std::printf("load at the start: %s; %s threads\n", loadAverage().c_str(), threads.c_str());
    std::fflush(stdout);

    bool allMet = true;
    std::vector<Figures> figures;
    for (unsigned size : sizes) {
        std::fflush(stdout);
        const fs::path file = dir / ("varied" + std::to_string(size) + ".xml");
        writeVariedSubgraphs(file, size);
        const ChildOutcome page = inChild([&] { return openOnPage(bzrPath(), file.string()); });
        const ChildOutcome calc = inChild([&] {
            RDLog::LogStateSetter quiet;
            Talvo::registerCsrmlCalculators();
            return answerOf(runCalcHashed({"--threads", threads, "CalcFingerprint", "M_FINGERPRINT",
                "CSRML_FILE=" + file.string(), bzrPath()}));
        });
        fs::remove(file);
        double seconds = 0;
        unsigned shown = 0;
        std::string box;
        std::istringstream in(page.answer);
        const bool pageRan =
            page.ended && (in >> seconds >> shown >> box) && box == "-" && shown == size;
        const bool calcRan = calc.ended && calc.answer.compare(0, 2, "0 ") == 0;
        if (!pageRan || !calcRan) {
            std::printf("%u subgraphs: FAILED (page: %s; calc: %s)\n", size, page.answer.c_str(),
                calc.answer.c_str());
            allMet = false;
            continue;
        }
        const double ratio = seconds / calc.seconds;
        const bool met = ratio <= 1.5;
        std::printf("%u subgraphs against 163 structures: page %.1f s (%.1f us a subgraph), "
                    "calc %.1f s (processor time %.1f s); page / calc %.2f (goal <= 1.5: %s)\n",
            size, seconds, seconds * 1e6 / size, calc.seconds, calc.processorSeconds, ratio,
            met ? "met" : "MISSED");
        allMet = allMet && met;
        figures.push_back({size, seconds, calc.seconds});
    }
    fs::remove_all(dir);
    if (figures.size() >= 2) {
        const Figures& small = figures.front();
        const Figures& large = figures.back();
        const double growth = (large.page / large.subgraphs) / (small.page / small.subgraphs);
        const bool met = growth <= 1.5;
        std::printf("page time per subgraph at %u over that at %u: %.2f (goal <= 1.5, linear "
                    "growth: %s)\n",
            large.subgraphs, small.subgraphs, growth, met ? "met" : "MISSED");
        allMet = allMet && met;
    }
    std::printf("load at the end: %s\n", loadAverage().c_str());
    return allMet ? 0 : 1;
}
