// The "Subgraph Match" page at the subgraph bound: files of 100,000,
// 1,000,000 and 4,000,000 one-atom subgraphs opened on the page of the
// window (offscreen, with its real progress dialogs) beside a structure file
// of 9 records (the first 9 of RDKit's bzr.sdf where rdkit-data is
// installed, else 9 small SMILES), each in a process of its own, so that
// its time and peak resident memory are its own; then a file of 4,000,001
// subgraphs, one past the bound, which the page refuses. Prints per case the
// time of the open (read, matched, shown), the window's memory before and
// after it, its peak, and the peak per subgraph above the page with the
// structure file alone; then select all in the open file as a user makes
// it (a click on the first subgraph, Ctrl+A in the subgraph grid, drawn),
// the bar's "Select All Subgraphs" after "Unselect All Subgraphs", and
// "Invert Subgraph Selection" twice, each with its time, the window's peak
// and whether the progress dialog showed; then, with every subgraph and
// every structure selected, the filter gestures as a user makes them: a
// letter typed in the subgraphs' pattern box, a second one, the pattern
// cleared, each entry of the subgraphs' filter box, then each entry of the
// structures' one, each with its time, the window's peak, whether the
// progress dialog showed and the records then shown on each side.
// Goals: 4,000,000 subgraphs within 3 GB and 3 minutes; select all there
// within 3 GB and a minute, under the progress dialog; each filter gesture
// there within 3 GB, and within a second or under the progress dialog; the
// refusal within 5 s and 500 MB above the page.
//
//   kiv_subgraph_page_bench [TMPDIR]   (writes about 500 MB of files there)
//   kiv_subgraph_page_bench --one STRUCTURES SUBGRAPHS
//                                      one open in this process (for a
//                                      memory profiler), its figures as above

#include "ChildRun.h"
#include "PageInWindow.h"
#include "OneAtomSubgraphs.h"
#include "ProcessMemory.h"

#include "page/CSRMLContentView.h"
#include "page/KIVMatchContent.h"
#include "page/MatchSide.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"

#include <ZOF/Contents/CompoundContentView.h>

#include <QtTalvo/ChemGridView.h>

#include <CsrmlCalculators/CsrmlCalculators.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The first 9 records of bzr.sdf, else 9 small SMILES.
fs::path writeStructures(const fs::path& dir)
{
    std::ifstream bzr(RDKIT_DATA_DIR "/Projects/DbCLI/testData/bzr.sdf", std::ios::binary);
    if (bzr) {
        const fs::path path = dir / "bzr9.sdf";
        std::ofstream out(path, std::ios::binary);
        std::string line;
        for (int records = 0; records < 9 && std::getline(bzr, line);) {
            out << line << '\n';
            if (line.compare(0, 4, "$$$$") == 0)
                ++records;
        }
        return path;
    }
    const fs::path path = dir / "nine.smi";
    std::ofstream(path, std::ios::binary)
        << "C methane\nCC ethane\nCCO ethanol\nc1ccccc1 benzene\nCC(=O)O acetic acid\n"
           "CN methylamine\nCCN ethylamine\nOCCO glycol\nCC(C)C isobutane\n";
    return path;
}

// Notes when progress dialogs show and hide: how many showed, when the
// first did, and how long none was up after it.
struct DialogWatch : QObject
{
    bool shown = false;
    std::set<QObject*> dialogs;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double firstShown = -1;
    double hiddenSince = -1;
    double withoutDialog = 0;
    int up = 0;

    double now() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!qobject_cast<QProgressDialog*>(watched))
            return false;
        if (event->type() == QEvent::Show) {
            shown = true;
            dialogs.insert(watched);
            if (firstShown < 0)
                firstShown = now();
            if (up++ == 0 && hiddenSince >= 0)
                withoutDialog += now() - hiddenSince;
        } else if (event->type() == QEvent::Hide && up > 0 && --up == 0) {
            hiddenSince = now();
        }
        return false;
    }
};

// One gesture made and drawn (both grids painted with what it changed),
// the window's peak counted from its start: "<seconds> <peak kB> <kB after>
// <dialog shown>".
std::string timedGesture(KIVMatchContent& page, const std::function<void()>& gesture)
{
    DialogWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto start = std::chrono::steady_clock::now();
    gesture();
    page.window()->repaint();
    QCoreApplication::processEvents();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QCoreApplication::instance()->removeEventFilter(&watch);
    std::ostringstream answer;
    answer << seconds << ' ' << statusKb("VmHWM") << ' ' << statusKb("VmRSS") << ' '
           << (watch.shown ? 1 : 0);
    return answer.str();
}

// One gesture of selection: its figures, and the subgraphs then selected.
std::string selectionGesture(KIVMatchContent& page, const std::function<void()>& gesture)
{
    const std::string timed = timedGesture(page, gesture);
    return timed + ' ' + std::to_string(page.subgraphSide().selected().size());
}

// One filter gesture: its figures, and the subgraphs and structures then
// shown.
std::string filterGesture(KIVMatchContent& page, const std::function<void()>& gesture)
{
    const std::string timed = timedGesture(page, gesture);
    CSRMLContentView* subgraphs = page.currentSubgraphView();
    CompoundContentView* compounds = page.currentCompoundView();
    std::ostringstream answer;
    answer << timed << ' ' << (subgraphs && subgraphs->source() ? subgraphs->source()->size() : 0)
           << ' ' << (compounds && compounds->source() ? compounds->source()->size() : 0);
    return answer.str();
}

// A key typed, as the keyboard sends it: to the widget with the focus (a
// letter typed after a progress dialog went reaches the pattern box only
// when the box got its focus back).
void typeKey(int key, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(focus, &press);
    QApplication::sendEvent(focus, &release);
}

// An entry chosen in a filter box, as a click in its list chooses it.
void chooseEntry(KIVFilterWidget* frame, int index)
{
    QComboBox* combo = frame->comboBox();
    combo->setCurrentIndex(index);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

// The number of filter gestures filters() makes.
constexpr int FilterGestures = 3 + 2 * 5;

// With every subgraph and structure selected: a letter, a second, the
// pattern cleared; each subgraph filter entry; each structure filter entry.
std::string filters(KIVMatchContent& page)
{
    page.slot_select_all_compounds();
    QCoreApplication::processEvents();
    QLineEdit* edit = page.subgraphSide().patternFrame()->lineEdit();
    page.window()->activateWindow();
    edit->setFocus();
    QCoreApplication::processEvents();
    std::string answer = filterGesture(page, [] { typeKey(Qt::Key_1, "1"); });
    answer += ' ' + filterGesture(page, [] { typeKey(Qt::Key_2, "2"); });
    answer += ' ' + filterGesture(page, [] {
        typeKey(Qt::Key_A, QString(), Qt::ControlModifier);
        typeKey(Qt::Key_Backspace, QString());
    });
    for (KIVFilterWidget* frame :
        {page.subgraphSide().filterFrame(), page.compoundSide().filterFrame()}) {
        for (int index = 0; index < 5; ++index)
            answer += ' ' + filterGesture(page, [frame, index] { chooseEntry(frame, index); });
    }
    return answer;
}

// Select all as the user makes it, then through the bar's buttons.
std::string selectAll(KIVMatchContent& page)
{
    CSRMLContentView* view = page.currentSubgraphView();
    if (!view)
        return "-";
    ChemGridView* grid = view->gridView();
    std::string answer = selectionGesture(page, [grid] {
        const QPoint first(20, 20);
        QMouseEvent press(
            QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(
            QEvent::MouseButtonRelease, first, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
        QApplication::sendEvent(grid, &release);
        QCoreApplication::processEvents();
        QKeyEvent control(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(grid, &control);
    });
    page.slot_select_non_subgraphs();
    answer += ' ' + selectionGesture(page, [&page] { page.slot_select_all_subgraphs(); });
    answer += ' ' + selectionGesture(page, [&page] { page.slot_select_inv_subgraphs(); });
    answer += ' ' + selectionGesture(page, [&page] { page.slot_select_inv_subgraphs(); });
    return answer;
}

// The child's side: the page in the window with the structure file open,
// then the subgraph file opened; answers "<seconds> <kB before> <kB after>
// <peak kB> <subgraphs shown> <error box>", then, for each selection
// gesture, "<seconds> <peak kB> <kB after> <dialog shown> <selected>".
std::string openOnPage(const std::string& structures, const std::string& subgraphs)
{
    PageInWindow inWindow(structures);
    KIVMatchContent* page = &inWindow.page();

    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS");
    DialogWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    const auto start = std::chrono::steady_clock::now();
    page->openCSRMLFile(QString::fromStdString(subgraphs));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The dialog went with the open; what came after it is not counted.
    const double withoutDialog = watch.hiddenSince >= 0 ? watch.withoutDialog : 0;
    QCoreApplication::instance()->removeEventFilter(&watch);
    QCoreApplication::processEvents();
    const long after = statusKb("VmRSS");
    const long peak = statusKb("VmHWM");
    CSRMLContentView* view = page->currentSubgraphView();
    const unsigned shown = view && view->source() ? view->source()->base_size() : 0;
    std::ostringstream answer;
    answer << seconds << ' ' << before << ' ' << after << ' ' << peak << ' ' << shown << ' '
           << (inWindow.error().isEmpty() ? "-" : "box") << ' ' << watch.dialogs.size() << ' '
           << watch.firstShown << ' ' << withoutDialog;
    if (shown)
        answer << ' ' << selectAll(*page) << ' ' << filters(*page);
    return answer.str();
}

struct Case
{
    unsigned subgraphs;
    bool refused; // past the bound: refused with a box
};

} // namespace

// The selection gestures' figures of one case; false when a goal is missed.
bool printSelections(std::istream& in, unsigned subgraphs)
{
    const char* const gestures[] = {
        "click, Ctrl+A in the grid", "bar's Select All", "Invert (to none)", "Invert (to all)"};
    const unsigned expected[] = {subgraphs, subgraphs, 0, subgraphs};
    bool allMet = true;
    for (int i = 0; i < 4; ++i) {
        double seconds = 0;
        long peak = 0, after = 0;
        int dialog = 0;
        unsigned selected = 0;
        if (!(in >> seconds >> peak >> after >> dialog >> selected)) {
            std::printf("  %s: FAILED (no figures)\n", gestures[i]);
            return false;
        }
        std::printf("  %s: %.1f s, window peak %.0f MB, %.0f MB after, %u selected, progress "
                    "dialog %s\n",
            gestures[i], seconds, double(peak) / 1024, double(after) / 1024, selected,
            dialog ? "shown" : "not shown");
        bool met = selected == expected[i];
        if (subgraphs == 4000000) {
            // A gesture of some seconds shows the dialog; one of less may not.
            met = met && double(peak) / 1024 < 3072 && seconds < 60 && (dialog || seconds < 1);
            std::printf("    goal: within 3 GB and a minute, under the progress dialog: %s\n",
                met ? "met" : "MISSED");
        }
        allMet = allMet && met;
    }
    return allMet;
}

// The filter gestures' figures of one case; false when a goal is missed.
bool printFilters(std::istream& in, unsigned subgraphs)
{
    const char* const gestures[FilterGestures] = {"pattern \"1\" typed", "pattern \"12\" typed",
        "pattern cleared", "subgraph filter: containing all", "subgraph filter: containing any",
        "subgraph filter: not containing all", "subgraph filter: not containing any",
        "subgraph filter: none", "structure filter: containing all",
        "structure filter: containing any", "structure filter: not containing all",
        "structure filter: not containing any", "structure filter: none"};
    bool allMet = true;
    for (const char* gesture : gestures) {
        double seconds = 0;
        long peak = 0, after = 0;
        int dialog = 0;
        unsigned shownSubgraphs = 0, shownCompounds = 0;
        if (!(in >> seconds >> peak >> after >> dialog >> shownSubgraphs >> shownCompounds)) {
            std::printf("  %s: FAILED (no figures)\n", gesture);
            return false;
        }
        std::printf("  %s: %.2f s, window peak %.0f MB, %.0f MB after, %u subgraphs and %u "
                    "structures shown, progress dialog %s\n",
            gesture, seconds, double(peak) / 1024, double(after) / 1024, shownSubgraphs,
            shownCompounds, dialog ? "shown" : "not shown");
        if (subgraphs == 4000000) {
            const bool met = double(peak) / 1024 < 3072 && (dialog || seconds < 1);
            std::printf("    goal: within 3 GB, within a second or under the progress dialog: "
                        "%s\n",
                met ? "met" : "MISSED");
            allMet = allMet && met;
        }
    }
    return allMet;
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--one") {
        std::printf("%s\n", openOnPage(argv[2], argv[3]).c_str());
        return 0;
    }
    const fs::path dir = fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) /
        ("kiv_subgraph_page_bench." + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path structures = writeStructures(dir);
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
        std::size_t dialogs = 0;
        double firstShown = 0, withoutDialog = 0;
        std::istringstream in(o.answer);
        if (!o.ended ||
            !(in >> seconds >> before >> after >> peak >> shown >> box >> dialogs >> firstShown >>
                withoutDialog)) {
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
        std::printf("  progress dialogs shown: %zu, the first %.2f s into the open, then %.2f s "
                    "without one\n",
            dialogs, firstShown, withoutDialog);
        if (c.subgraphs == 4000000) {
            const bool met = double(peak) / 1024 < 3072 && seconds < 180;
            std::printf("  goal: within 3 GB and 3 minutes: %s\n", met ? "met" : "MISSED");
            const bool oneDialog = dialogs == 1 && withoutDialog == 0;
            std::printf("  goal: one dialog from the read to the end of the match: %s\n",
                oneDialog ? "met" : "MISSED");
            allMet = allMet && met && oneDialog;
        }
        allMet = printSelections(in, c.subgraphs) && allMet;
        allMet = printFilters(in, c.subgraphs) && allMet;
    }
    std::printf("load at the end: %s\n", loadAverage().c_str());
    fs::remove_all(dir);
    return allMet ? 0 : 1;
}
