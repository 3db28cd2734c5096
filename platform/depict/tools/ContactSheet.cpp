// Renders records of structure files through the grid's drawing into one PNG
// contact sheet, to look at many drawings at once:
//
//   depict_sheet [--cell PX] [--columns N] [--sample N] [--coords FILE]
//                OUT.png FILE[:RECORD,RECORD...]...
//
// --sample takes about N records of each file, evenly spread; a file named
// with ":1,5,9" takes those records (counted from 1). --coords writes what
// another program needs to read every drawing back: a line "# FILE RECORD",
// then the atom lines "X Y SYMBOL SHOWN" and the bond lines
// "bond I J ORDER STYLE" of Graphics::DrawingCoords. Runs offscreen.

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/DrawingCoords.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Source.h>

#include <boost/make_shared.hpp>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One file argument, split into its path and the records wanted from it, counted from 0.
struct Wanted
{
    std::string file;
    std::vector<unsigned> records; // empty: a sample
};

// Splits at the last colon only when what follows is non-empty and holds only digits and commas;
// otherwise the whole argument is the file. For example, "a.sdf:1,5" gives file "a.sdf" with
// records {0, 4}, while "dir:x/a.sdf" stays whole. When no record survives, the file is sampled.
Wanted parse(const std::string& arg)
{
    Wanted w{arg, {}};
    const std::size_t colon = arg.rfind(':');
    if (colon == std::string::npos || colon + 1 == arg.size() ||
        arg.find_first_not_of("0123456789,", colon + 1) != std::string::npos)
        return w;
    w.file = arg.substr(0, colon);
    std::size_t at = colon + 1;
    while (at < arg.size()) {
        const std::size_t comma = arg.find(',', at);
        // With no comma left, comma - at still reaches the end of the string, so substr takes the
        // last piece.
        const unsigned r = unsigned(std::atoi(arg.substr(at, comma - at).c_str()));
        // A record of 0, or an empty piece such as the middle of "1,,3" (atoi gives 0), is
        // dropped.
        if (r > 0)
            w.records.push_back(r - 1);
        at = comma == std::string::npos ? arg.size() : comma + 1;
    }
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is picked when QGuiApplication is built, so this must come first; a platform
    // the caller already set is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    int cell = 200, columns = 8;
    unsigned sample = 40;
    QString coordsPath, out;
    std::vector<Wanted> wanted;
    // Options may stand anywhere. The first other argument is the output and the rest are files;
    // an option given without its value is taken as one of these.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--cell" && i + 1 < argc)
            cell = std::max(40, std::atoi(argv[++i]));
        else if (a == "--columns" && i + 1 < argc)
            columns = std::max(1, std::atoi(argv[++i]));
        else if (a == "--sample" && i + 1 < argc)
            sample = unsigned(std::max(1, std::atoi(argv[++i])));
        else if (a == "--coords" && i + 1 < argc)
            coordsPath = QString::fromLocal8Bit(argv[++i]);
        else if (out.isEmpty())
            out = QString::fromLocal8Bit(argv[i]);
        else
            wanted.push_back(parse(a));
    }
    if (out.isEmpty() || wanted.empty()) {
        std::fprintf(stderr,
            "usage: depict_sheet [--cell PX] [--columns N] [--sample N] [--coords FILE] "
            "OUT.png FILE[:RECORDS]...\n");
        // Exit 2 for usage, 1 for a file that cannot be read or written.
        return 2;
    }

    struct Cell
    {
        std::string file;
        unsigned record;
        boost::shared_ptr<Graphics::CompoundPrimitive> prim;
    };
    std::vector<Cell> cells;
    std::vector<Talvo::SharedSource> sources;
    Graphics::TalvoCompoundGenerator generator;
    for (const Wanted& w : wanted) {
        Talvo::SharedSource source(new Talvo::Source);
        if (!source->append(w.file)) {
            std::fprintf(stderr, "cannot read %s\n", w.file.c_str());
            return 1;
        }
        sources.push_back(source);
        std::vector<unsigned> records = w.records;
        if (records.empty()) {
            // For 1000 records and a sample of 40, the stride is 25: records 0, 25, …, 975. For 50
            // records the stride is 1, so the first 40 records are taken.
            const unsigned stride = std::max(1u, source->size() / sample);
            for (unsigned r = 0; r < source->size() && records.size() < sample; r += stride)
                records.push_back(r);
        }
        for (unsigned r : records) {
            Talvo::Source::Ref ref = source->getRef(r);
            boost::shared_ptr<Graphics::CompoundPrimitive> prim;
            if (ref.valid())
                prim = boost::dynamic_pointer_cast<Graphics::CompoundPrimitive>(
                    generator.generate(ref.object()));
            // A missing record, a failed generation or a result of another type still gets a cell,
            // a placeholder with the reader's error, so the sheet keeps one cell per requested
            // record.
            if (!prim) {
                prim = boost::make_shared<Graphics::CompoundPrimitive>();
                prim->text = "unreadable: " + source->getErrorByURId(r);
            }
            cells.push_back(Cell{w.file, r, prim});
        }
    }

    // Rows round up: 17 cells in 8 columns give 3 rows, a 1600×600 sheet at 200 px.
    const int rows = (int(cells.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * cell, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFile coords(coordsPath);
    // Without --coords the stream sits on an unopened file, and the isOpen test below skips every
    // write to it.
    QTextStream coordsOut(&coords);
    if (!coordsPath.isEmpty() && !coords.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(coordsPath));
        return 1;
    }
    QFont tag;
    tag.setPixelSize(9);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Cell& c = cells[i];
        // Cells run row by row: with 8 columns, cell 9 starts at (200, 200) for 200 px cells.
        const QRect r(int(i % columns) * cell, int(i / columns) * cell, cell, cell);
        Graphics::CompoundLayerData layer;
        layer.painter = &painter;
        layer.cell = r;
        layer.compound = c.prim.get();
        Graphics::CompoundDrawer drawer;
        // Whatever pen, font or transform the drawer sets stays inside this save and restore, so
        // it cannot reach the border, the tag or the next cell.
        painter.save();
        drawer.draw(layer);
        painter.restore();
        painter.setPen(QColor(200, 200, 200));
        // Shrunk by one pixel so the border stays inside the cell's own pixels.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(QColor(120, 120, 160));
        painter.setFont(tag);
        // With no slash, npos + 1 wraps to 0 and the whole name is kept.
        const std::string base = c.file.substr(c.file.find_last_of('/') + 1);
        painter.drawText(r.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop,
            QString("%1 #%2").arg(QString::fromStdString(base)).arg(c.record + 1));
        if (coords.isOpen()) {
            coordsOut << "# " << QString::fromStdString(c.file) << ' ' << c.record + 1 << '\n';
            coordsOut << QString::fromStdString(Graphics::DrawingCoords::lines(layer));
        }
    }
    // Painting must end before the image is saved.
    painter.end();
    if (!sheet.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    // The count includes placeholder cells.
    std::printf("%zu records on %s\n", cells.size(), qPrintable(out));
    return 0;
}
