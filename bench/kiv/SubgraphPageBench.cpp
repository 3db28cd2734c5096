// The "Subgraph Match" page at the subgraph bound: files of 100,000,
// 1,000,000 and 4,000,000 one-atom subgraphs opened on the page of the
// window (offscreen, with its real progress dialogs) beside a structure file
// of 9 records, each in a process of its own, so that its time and peak
// resident memory are its own; then a file of 4,000,001 subgraphs, one past
// the bound, which the page refuses. Prints per case the time of the open
// (read, matched, shown), the window's memory before and after it, its peak,
// and the peak per subgraph above the page with the structure file alone.
// Goals: 4,000,000 subgraphs within 3 GB and 3 minutes; the refusal within
// 5 s and 500 MB above the page.
//
//   kiv_subgraph_page_bench [TMPDIR]   (writes about 500 MB of files there)
//   kiv_subgraph_page_bench --one STRUCTURES SUBGRAPHS
//                                      one open in this process (for a
//                                      memory profiler), its figures as above

#include "ChildRun.h"
#include "OneAtomSubgraphs.h"
#include "ProcessMemory.h"

#include "page/CSRMLContentView.h"
#include "page/KIVMatchContent.h"

#include <ZOF/Window/ZOF.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <CsrmlCalculators/CsrmlCalculators.h>
#include <QtApplication.h>
#include <Talvo/Source.h>

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void writeStructures(const fs::path& path)
{
    std::ofstream(path, std::ios::binary)
        << "C methane\nCC ethane\nCCO ethanol\nc1ccccc1 benzene\nCC(=O)O acetic acid\n"
           "CN methylamine\nCCN ethylamine\nOCCO glycol\nCC(C)C isobutane\n";
}

// The child's side: the page in the window with the structure file open,
// then the subgraph file opened; answers "<seconds> <kB before> <kB after>
// <peak kB> <subgraphs shown> <error box>".
std::string openOnPage(const std::string& structures, const std::string& subgraphs)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QtApplication* application = QtApplication::instance();
    application->initIcons(":/icons/default/zof");
    Talvo::registerCsrmlCalculators();
    QString error;
    ZOFDialogs::errorMessage = [&error](const QString& text, const QString& info) {
        error = text + " " + info;
    };
    auto window = std::make_unique<ZOF>();
    auto* page = new KIVMatchContent(nullptr);
    window->addContent(page);
    window->resize(1200, 800);
    window->setCurrentContent(page);
    window->show();
    QCoreApplication::processEvents();
    page->openCompFile(QString::fromStdString(structures));
    QCoreApplication::processEvents();

    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    page->openCSRMLFile(QString::fromStdString(subgraphs));
    QCoreApplication::processEvents();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long after = statusKb("VmRSS");
    const long peak = statusKb("VmHWM");
    CSRMLContentView* view = page->currentSubgraphView();
    const unsigned shown = view && view->source() ? view->source()->base_size() : 0;
    std::ostringstream answer;
    answer << seconds << ' ' << before << ' ' << after << ' ' << peak << ' ' << shown << ' '
           << (error.isEmpty() ? "-" : "box");
    // The page and the window are left to the process's end.
    (void)window.release();
    return answer.str();
}

struct Case
{
    unsigned subgraphs;
    bool refused; // past the bound: refused with a box
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--one") {
        std::printf("%s\n", openOnPage(argv[2], argv[3]).c_str());
        return 0;
    }
    const fs::path dir = fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) /
        ("kiv_subgraph_page_bench." + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path structures = dir / "nine.smi";
    writeStructures(structures);
    std::printf("load at the start: %s\n", loadAverage().c_str());
    // Each line goes out before the next child starts, which would print it again.
    std::fflush(stdout);

    const Case cases[] = {{100000, false}, {1000000, false}, {4000000, false}, {4000001, true}};
    bool allMet = true;
    for (const Case& c : cases) {
        std::fflush(stdout);
        const fs::path file = dir / ("one" + std::to_string(c.subgraphs) + ".xml");
        writeOneAtomSubgraphs(file, c.subgraphs);
        const ChildOutcome o =
            inChild([&] { return openOnPage(structures.string(), file.string()); });
        fs::remove(file);
        double seconds = 0;
        long before = 0, after = 0, peak = 0;
        unsigned shown = 0;
        std::string box;
        std::istringstream in(o.answer);
        if (!o.ended || !(in >> seconds >> before >> after >> peak >> shown >> box)) {
            std::printf("%u one-atom subgraphs: FAILED (%s)\n", c.subgraphs, o.answer.c_str());
            allMet = false;
            continue;
        }
        const double peakAboveMb = double(peak - before) / 1024;
        if (c.refused) {
            // The child's processor time counts the page's start too.
            const bool met = box == "box" && shown == 0 && seconds < 5 && peakAboveMb < 500;
            std::printf("%u one-atom subgraphs: refused %s in %.2f s (the child's processor "
                        "time %.2f s), peak %.0f MB above the page (goal: refused within 5 s "
                        "and 500 MB: %s)\n",
                c.subgraphs, box == "box" ? "with a box" : "WITHOUT A BOX", seconds,
                o.processorSeconds, peakAboveMb, met ? "met" : "MISSED");
            allMet = allMet && met;
            continue;
        }
        const bool read = box == "-" && shown == c.subgraphs;
        std::printf("%u one-atom subgraphs against 9 structures: open %.1f s (the child's "
                    "processor time %.1f s), window %.0f MB before, %.0f MB after, peak %.0f MB "
                    "(%.0f bytes per subgraph above the page)%s\n",
            c.subgraphs, seconds, o.processorSeconds, double(before) / 1024, double(after) / 1024,
            double(peak) / 1024, peakAboveMb * 1024 * 1024 / c.subgraphs,
            read ? "" : " NOT SHOWN WHOLE");
        allMet = allMet && read;
        if (c.subgraphs == 4000000) {
            const bool met = double(peak) / 1024 < 3072 && seconds < 180;
            std::printf("  goal: within 3 GB and 3 minutes: %s\n", met ? "met" : "MISSED");
            allMet = allMet && met;
        }
    }
    std::printf("load at the end: %s\n", loadAverage().c_str());
    fs::remove_all(dir);
    return allMet ? 0 : 1;
}
