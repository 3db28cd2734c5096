// Prints how long the structure grid takes to show the first page of a
// 100,000-record SD file (or of RECORDS records), and to paint a page of
// about 20 drug-like records the first time and again from its cache, and
// what the stereo marks (wedges, hashes, crossed bonds) cost per cell; then
// the computed layouts of the NCI SMILES set: the share of records whose
// first layout is not clean and for which other layouts are computed, what
// either kind costs per record, and the layout and a whole cell beside
// RDKit's depictor and MolDraw2D on the same records; last, over the same
// set, the records drawn less clearly than the better of RDKit's two layout
// engines (TALVO_BENCH_LIST=1 names them). Runs offscreen.
//
//   talvo_grid_bench [RECORDS]
//
// Goals: first page of the large file under 1 s (1.2 s for a million
// records); a repaint from the cache under 16 ms.

#include <QtTalvo/ChemGridView.h>

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Compound.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>
#include <Talvo/StereoMarks.h>

#include "Layout/CompoundLayout.h"
#include "Layout/LayoutChoice.h"

#include <NexaBase/Any.h>

#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/MolDraw2D/MolDraw2DSVG.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <boost/shared_ptr.hpp>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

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

// The clarity of a compound's layout, read into the molecule of the same
// SMILES text (the compound's first atoms are its atoms, in its order).
bool ourClarity(const Talvo::Compound& c, RDKit::RWMol& mol, Talvo::LayoutChoice::Clarity& out)
{
    if (c.nAtom() < mol.getNumAtoms() || !mol.getNumConformers())
        return false;
    RDKit::Conformer& conf = mol.getConformer();
    for (unsigned a = 0; a < mol.getNumAtoms(); ++a) {
        const Talvo::Atom& atom = c.getAtomByIndex(a);
        if (atom.element().atomicNumber() != int(mol.getAtomWithIdx(a)->getAtomicNum()))
            return false;
        const NexaBase::Any& v = *atom.getProperty(
            Talvo::PropertyManager::instance().getCalculablePropertyKey("A_XY", "", ""));
        conf.setAtomPos(a, RDGeom::Point3D(v[0].toDouble(), v[1].toDouble(), 0.0));
    }
    out = Talvo::LayoutChoice::clarity(mol);
    return true;
}

// Lays out every record of the NCI SMILES set and draws it into a cell,
// beside RDKit's depictor and MolDraw2D on the same records; then counts the
// records whose drawing hides more atoms or crosses more bonds than the
// better of RDKit's two layout engines (the depictor, CoordGen) would.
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
    unsigned records = 0, searched = 0, coordGenKept = 0;
    double cleanCost = 0.0, searchedCost = 0.0, rdkitLayout = 0.0, ourCell = 0.0, rdkitCell = 0.0;
    QImage image(200, 200, QImage::Format_ARGB32);
    Graphics::TalvoCompoundGenerator generator;
    for (const std::string& smi : smiles) {
        std::unique_ptr<Talvo::Compound> c;
        std::unique_ptr<RDKit::RWMol> mol;
        try {
            c = Talvo::Compound::fromSmiles(smi);
            mol.reset(RDKit::SmilesToMol(smi));
        } catch (const std::exception&) { }
        if (!c || !mol || c->atoms().empty() || c->layoutTooLarge())
            continue;
        ++records;
        // Our layout alone.
        bool tried = false;
        Clock::time_point const start = Clock::now();
        coordGenKept += Talvo::CompoundLayout::computePositions(*c, &tried);
        const double ms = msSince(start);
        (tried ? searchedCost : cleanCost) += ms;
        searched += tried;
        // RDKit's depictor alone.
        Clock::time_point const laid = Clock::now();
        RDDepict::compute2DCoords(*mol);
        rdkitLayout += msSince(laid);
        // A cell: reading the record, laying it out, generating and
        // drawing it; RDKit: reading, laying out, drawing with MolDraw2D.
        Clock::time_point const cell = Clock::now();
        {
            boost::shared_ptr<void> compound(Talvo::Compound::fromSmiles(smi).release());
            boost::shared_ptr<Graphics::CompoundPrimitive> prim =
                boost::dynamic_pointer_cast<Graphics::CompoundPrimitive>(
                    generator.generate(compound));
            image.fill(Qt::white);
            QPainter painter(&image);
            Graphics::CompoundLayerData layer;
            layer.painter = &painter;
            layer.cell = QRect(0, 0, 200, 200);
            layer.compound = prim.get();
            Graphics::CompoundDrawer drawer;
            drawer.draw(layer);
        }
        ourCell += msSince(cell);
        Clock::time_point const drawn = Clock::now();
        {
            std::unique_ptr<RDKit::RWMol> again(RDKit::SmilesToMol(smi));
            RDDepict::compute2DCoords(*again);
            RDKit::MolDraw2DSVG svg(200, 200);
            svg.drawMolecule(*again);
            svg.finishDrawing();
        }
        rdkitCell += msSince(drawn);
    }
    const unsigned clean = records - searched;
    std::printf("NCI SMILES set (%u records laid out): %u (%.2f%%) not clean at first and searched "
                "(%u kept CoordGen's), %.3f ms per record; the clean ones %.3f ms per record; "
                "all %.3f ms per record against RDKit's depictor %.3f ms (%.2fx)\n",
        records, searched, 100.0 * searched / std::max(1u, records), coordGenKept,
        searchedCost / std::max(1u, searched), cleanCost / std::max(1u, clean),
        (cleanCost + searchedCost) / std::max(1u, records), rdkitLayout / std::max(1u, records),
        (cleanCost + searchedCost) / std::max(1e-9, rdkitLayout));
    std::printf(
        "NCI cells of 200 px (read, laid out, generated, drawn): %.3f ms per record against "
        "RDKit's depictor and MolDraw2D %.3f ms (%.2fx)\n",
        ourCell / std::max(1u, records), rdkitCell / std::max(1u, records),
        ourCell / std::max(1e-9, rdkitCell));
}

// Over the NCI set: records whose drawing hides more atoms, or crosses more
// bonds, than the better of RDKit's depictor and CoordGen, and records less
// clear than the depictor's layout.
void nciClarity()
{
    std::ifstream in(std::string(RDKIT_DATA_DIR) + "/Data/NCI/first_5K.smi");
    unsigned records = 0, moreHidden = 0, moreCrossings = 0, lessClear = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string smi, name;
        if (!(fields >> smi))
            continue;
        fields >> name;
        std::unique_ptr<Talvo::Compound> c;
        std::unique_ptr<RDKit::RWMol> mol;
        try {
            c = Talvo::Compound::fromSmiles(smi);
            mol.reset(RDKit::SmilesToMol(smi));
        } catch (const std::exception&) { }
        if (!c || !mol || c->atoms().empty() || c->layoutTooLarge())
            continue;
        RDDepict::compute2DCoords(*mol);
        const Talvo::LayoutChoice::Clarity depictor = Talvo::LayoutChoice::clarity(*mol);
        Talvo::LayoutChoice::Clarity coordGen = depictor;
        {
            RDKit::RWMol other(*mol);
            if (Talvo::LayoutChoice::coordGen(other))
                coordGen = Talvo::LayoutChoice::clarity(other);
        }
        Talvo::LayoutChoice::Clarity ours;
        if (!ourClarity(*c, *mol, ours))
            continue;
        ++records;
        const bool hides = ours.hidden > std::min(depictor.hidden, coordGen.hidden);
        const bool crosses = ours.crossings > std::min(depictor.crossings, coordGen.crossings);
        const bool worse = depictor.clearerThan(ours);
        moreHidden += hides;
        moreCrossings += crosses;
        lessClear += worse;
        if ((hides || crosses || worse) && std::getenv("TALVO_BENCH_LIST"))
            std::printf("  NCI %s: ours %u hidden %u crossings, depictor %u/%u, CoordGen %u/%u\n",
                name.c_str(), ours.hidden, ours.crossings, depictor.hidden, depictor.crossings,
                coordGen.hidden, coordGen.crossings);
    }
    std::printf("NCI SMILES set (%u records compared): %u hide more atoms and %u cross more bonds "
                "than the better of RDKit's depictor and CoordGen; %u less clear than the "
                "depictor's layout\n",
        records, moreHidden, moreCrossings, lessClear);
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
    nciClarity();
    return 0;
}
