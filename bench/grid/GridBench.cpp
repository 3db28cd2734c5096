// Prints how long the structure grid takes to show the first page of a
// 100,000-record SD file (or of RECORDS records), and to paint a page of
// about 20 drug-like records the first time and again from its cache, and
// what the stereo marks (wedges, hashes, crossed bonds) cost per cell; then
// the computed layouts of the NCI SMILES set: the share of records whose
// depictor layout crowds atoms or loses a stated geometry and is laid out
// again with CoordGen, what either kind costs per record, and what choosing
// and turning add to a depictor layout. Runs offscreen.
//
//   talvo_grid_bench [RECORDS]
//
// Goals: first page of the large file under 1 s (1.2 s for a million
// records); a repaint from the cache under 16 ms.

#include <QtTalvo/ChemGridView.h>

#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Compound.h>
#include <Talvo/Source.h>
#include <Talvo/StereoMarks.h>

#include "LayoutChoice.h"
#include "LayoutTurn.h"
#include "RDKitBridge.h"

#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

typedef std::chrono::steady_clock Clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The drug fixtures repeated until the file holds the records asked for.
QString largeFile(int records)
{
    QDir().mkpath(BENCH_DATA_DIR);
    const QString path = QString("%1/grid-%2.sdf").arg(BENCH_DATA_DIR).arg(records);
    if (QFile::exists(path))
        return path;
    QFile in(QString(FIXTURE_DIR) + "/drugs.sdf");
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray block = in.readAll();
    const int perBlock = block.count("$$$$");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    for (int n = 0; n < records; n += perBlock)
        out.write(block);
    return path;
}

void paint(ChemGridView& view)
{
    static QImage image(view.size(), QImage::Format_ARGB32);
    if (image.size() != view.size())
        image = QImage(view.size(), QImage::Format_ARGB32);
    view.render(&image);
}

// Lays out every record of the NCI SMILES set, timing each layout.
void nciLayouts()
{
    std::ifstream in(std::string(RDKIT_DATA_DIR) + "/Data/NCI/first_5K.smi");
    std::vector<std::string> smiles;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string smi;
        if (fields >> smi)
            smiles.push_back(smi);
    }
    unsigned records = 0, second = 0;
    double firstCost = 0.0, secondCost = 0.0, depictor = 0.0, choosing = 0.0;
    for (const std::string& smi : smiles) {
        std::unique_ptr<Talvo::Compound> c;
        try {
            c = Talvo::Compound::fromSmiles(smi);
        } catch (const std::exception&) { }
        if (!c || c->atoms().empty() || c->layoutTooLarge())
            continue;
        ++records;
        Clock::time_point const start = Clock::now();
        const bool again = Talvo::RDKitBridge::computePositions(*c);
        const double ms = msSince(start);
        (again ? secondCost : firstCost) += ms;
        second += again;
        // What the choice adds to a depictor layout: its measure and the turn.
        std::unique_ptr<RDKit::RWMol> mol;
        try {
            mol.reset(RDKit::SmilesToMol(smi));
        } catch (const std::exception&) { }
        if (!mol)
            continue;
        Clock::time_point const laid = Clock::now();
        RDDepict::compute2DCoords(*mol);
        depictor += msSince(laid);
        Clock::time_point const chose = Clock::now();
        Talvo::LayoutChoice::clarity(*mol).wanting();
        Talvo::LayoutTurn::alongWidth(*mol);
        choosing += msSince(chose);
    }
    const unsigned first = records - second;
    std::printf("NCI SMILES set (%u records laid out): %u (%.2f%%) laid out again with CoordGen, "
                "%.3f ms per record; the others %.3f ms per record; choosing and turning add "
                "%.4f ms to a depictor layout of %.3f ms (%.1f%%)\n",
        records, second, 100.0 * second / std::max(1u, records), secondCost / std::max(1u, second),
        firstCost / std::max(1u, first), choosing / std::max(1u, records),
        depictor / std::max(1u, records), 100.0 * choosing / std::max(1e-9, depictor));
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);

    // A page of 20 cells: 5 by 4 cells of 200 by 200 pixels.
    auto makeView = [] {
        ChemGridView* view = new ChemGridView;
        view->setGenerator(new Graphics::TalvoCompoundGenerator);
        view->resize(1000, 800);
        view->setLayoutSize(QSize(200, 200));
        return view;
    };

    const int records = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const double goal = records > 100000 ? 1200 : 1000;
    const QString large = largeFile(records);
    if (large.isEmpty()) {
        std::fprintf(stderr, "cannot write the benchmark file under %s\n", BENCH_DATA_DIR);
        return 1;
    }
    {
        ChemGridView* view = makeView();
        Clock::time_point const start = Clock::now();
        Talvo::SharedSource source(new Talvo::Source);
        source->append(QFile::encodeName(large).toStdString());
        const double opened = msSince(start);
        view->setSource(source);
        paint(*view);
        const double total = msSince(start);
        std::printf("%d-record SD file (%u records): opened in %.1f ms, first page painted "
                    "after %.1f ms "
                    "(goal < %.0f ms) %s\n",
            records, source->size(), opened, total, goal, total < goal ? "ok" : "SLOW");
        delete view;
    }
    {
        ChemGridView* view = makeView();
        Talvo::SharedSource source(new Talvo::Source);
        source->append(std::string(FIXTURE_DIR) + "/drugs.sdf");
        view->setSource(source);
        Clock::time_point const start = Clock::now();
        paint(*view);
        const double first = msSince(start);
        const int rounds = 50;
        Clock::time_point const again = Clock::now();
        for (int i = 0; i < rounds; ++i)
            paint(*view);
        const double cached = msSince(again) / rounds;
        std::printf(
            "page of %d drug-like records: first paint %.1f ms, repaint from the cache %.2f ms "
            "(goal < 16 ms) %s\n",
            view->generatedCount(), first, cached, cached < 16 ? "ok" : "SLOW");
        delete view;
    }
    // The marks alone, on records already laid out: every record of the
    // drug-like page and of the stereo cases (most of them with centres).
    for (const char* file : {"drugs.sdf", "stereo_cases.smi", "stereo_cases.sdf"}) {
        Talvo::SharedSource source(new Talvo::Source);
        source->append(std::string(FIXTURE_DIR) + "/" + file);
        Graphics::TalvoCompoundGenerator generator;
        std::vector<Talvo::Source::Ref> refs;
        double generated = 0.0;
        for (unsigned r = 0; r < source->size(); ++r) {
            refs.push_back(source->getRef(r));
            Clock::time_point const start = Clock::now();
            generator.generate(refs.back().object());
            generated += msSince(start);
        }
        const int rounds = 20;
        Clock::time_point const start = Clock::now();
        for (int round = 0; round < rounds; ++round)
            for (const Talvo::Source::Ref& ref : refs) {
                const auto* c = static_cast<const Talvo::Compound*>(ref.object().get());
                std::vector<bool> hidden(c->nAtom(), false);
                for (const Talvo::Atom* a : c->atoms())
                    hidden[a->index()] = a->element() == Talvo::HYDROGEN && a->nNeighbor() == 1;
                Talvo::StereoMarks::forDrawing(*c, hidden);
            }
        const double marks = msSince(start) / rounds / std::max<std::size_t>(1, refs.size());
        std::printf("%s (%zu records): stereo marks %.3f ms per cell, the whole first "
                    "generation %.3f ms per cell\n",
            file, refs.size(), marks, generated / std::max<std::size_t>(1, refs.size()));
    }
    nciLayouts();
    return 0;
}
