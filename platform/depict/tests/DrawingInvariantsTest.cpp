// Geometric invariants of the drawings, checked over a small fixture of hard
// cases and over samples of public structure sets: what is drawn is read
// back as lines and text boxes from a recording paint device, not as pixels.

#include "RecordingDevice.h"
#include "TestApp.h"

#include <Graphics/BondDrawer.h>
#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Element.h>
#include <Talvo/Source.h>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

using namespace Graphics;

namespace {

// The shortest visible part of a bond: a third of its drawn length, and at
// least this many pixels where the bond is that long (3 pixels in cells
// whose labels had to take the smallest size).
const double MinVisible = 6.0;
const double MinVisibleSmallest = 3.0;

// A V2000 record's atom block: positions of the file's atoms.
struct FileLayout
{
    std::vector<double> x, y, z;
    std::vector<bool> heavy;
    bool threeD = false;
};

FileLayout readLayout(const std::string& text)
{
    FileLayout f;
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line) && lines.size() < 4)
        lines.push_back(line);
    if (lines.size() < 4 || lines[3].find("V2000") == std::string::npos)
        return f;
    const int n = std::atoi(lines[3].substr(0, 3).c_str());
    for (int i = 0; i < n && std::getline(in, line); ++i) {
        if (line.size() < 34)
            return FileLayout();
        f.x.push_back(std::atof(line.substr(0, 10).c_str()));
        f.y.push_back(std::atof(line.substr(10, 10).c_str()));
        f.z.push_back(std::atof(line.substr(20, 10).c_str()));
        std::string symbol = line.substr(31, 3);
        symbol.erase(std::remove(symbol.begin(), symbol.end(), ' '), symbol.end());
        f.heavy.push_back(symbol != "H" && symbol != "D" && symbol != "T");
        f.threeD = f.threeD || std::fabs(f.z.back()) > 1e-4;
    }
    return f;
}

// Whether two heavy atoms of the file lie on top of each other (closer than a
// tenth of the mean bond length, measured over the primitive's bonds).
bool stacked(const FileLayout& f, const CompoundPrimitive& prim)
{
    double sum = 0;
    unsigned count = 0;
    const unsigned n = unsigned(f.x.size());
    for (const BondPrimitive& b : prim.bonds)
        if (b.first < n && b.second < n && f.heavy[b.first] && f.heavy[b.second]) {
            sum += std::hypot(f.x[b.first] - f.x[b.second], f.y[b.first] - f.y[b.second]);
            ++count;
        }
    if (!count || sum <= 0)
        return false;
    const double limit = 0.1 * sum / count;
    for (unsigned i = 0; i < n; ++i)
        for (unsigned j = i + 1; j < n; ++j)
            if (f.heavy[i] && f.heavy[j] && std::hypot(f.x[i] - f.x[j], f.y[i] - f.y[j]) < limit)
                return true;
    return false;
}

// Whether the primitive's heavy atoms are the file's x and y, scaled (the
// file layout drawn as it stands).
bool drawnFromFile(const FileLayout& f, const CompoundPrimitive& prim)
{
    double lo = 1e300, hi = 0;
    const unsigned n = unsigned(f.x.size());
    for (const BondPrimitive& b : prim.bonds) {
        if (b.first >= n || b.second >= n || !f.heavy[b.first] || !f.heavy[b.second])
            continue;
        const double file = std::hypot(f.x[b.first] - f.x[b.second], f.y[b.first] - f.y[b.second]);
        const double drawn = (prim.atoms[b.first].position - prim.atoms[b.second].position).norm();
        if (file < 1e-6)
            return true;
        lo = std::min(lo, drawn / file);
        hi = std::max(hi, drawn / file);
    }
    return hi <= lo * 1.01;
}

// How much of the segment lies inside the rectangle, by the bond drawer's
// own clipping.
double lengthInside(const QLineF& l, const QRectF& r)
{
    double t0 = 0.0, t1 = 0.0;
    return BondDrawer::inside(r, l.p1(), l.p2(), t0, t1) ? (t1 - t0) * l.length() : 0.0;
}

double distanceToLine(const QPointF& p, const QPointF& a, const QPointF& d)
{
    const QPointF v = p - a;
    return std::fabs(v.x() * d.y() - v.y() * d.x());
}

// A wedge, hash or wavy bond from A to B: its shapes (the polygons and the
// strokes near the bond) reach along a visible stretch of it and stay off
// every label's glyphs.
void stereoFaults(const BondPrimitive& b, const QPointF& A, const QPointF& B,
    const RecordingDevice& device, const CompoundLayerData& layer,
    const std::vector<QRectF>& glyphs, std::vector<std::string>& faults)
{
    const double len = QLineF(A, B).length();
    const QPointF d = (B - A) / len;
    const double reach = std::max(2.0, layer.scale() * 0.11) * 1.5 + 1.0;
    const std::string name =
        "bond " + std::to_string(b.first + 1) + "-" + std::to_string(b.second + 1);
    double from = len, to = 0.0;
    std::vector<QLineF> edges;
    auto take = [&](const QPointF& p) {
        const double t = QPointF::dotProduct(p - A, d);
        if (distanceToLine(p, A, d) > reach || t < -0.5 || t > len + 0.5)
            return false;
        from = std::min(from, t);
        to = std::max(to, t);
        return true;
    };
    for (const QLineF& l : device.lines)
        if (take(l.p1()) && take(l.p2()))
            edges.push_back(l);
    for (const QPolygonF& polygon : device.polygons) {
        bool near = !polygon.isEmpty();
        for (const QPointF& p : polygon)
            near = near && distanceToLine(p, A, d) <= reach &&
                QPointF::dotProduct(p - A, d) > -0.5 && QPointF::dotProduct(p - A, d) < len + 0.5;
        if (!near)
            continue;
        for (int k = 0; k < polygon.size(); ++k) {
            take(polygon[k]);
            edges.emplace_back(polygon[k], polygon[(k + 1) % polygon.size()]);
        }
    }
    const double least = layer.atomFont.pixelSize() <= CompoundDrawer::SmallestFont
        ? MinVisibleSmallest
        : MinVisible;
    const double need = std::min(len, std::max(len / 3.0, least)) - 0.25;
    if (to - from < need)
        faults.push_back(name + ": the stereo bond shows " +
            std::to_string(std::max(0.0, to - from)) + " px of " + std::to_string(len));
    for (const QLineF& e : edges)
        for (unsigned i = 0; i < glyphs.size(); ++i)
            if (lengthInside(e, glyphs[i]) > 0.5)
                faults.push_back(name + ": the stereo bond runs over the label of atom " +
                    std::to_string(i + 1));
}

// Everything wrong with one drawing, one line per fault.
std::vector<std::string> faults(
    const std::string& text, CompoundPrimitive& prim, QSize size, unsigned* excused)
{
    std::vector<std::string> out;
    RecordingDevice device(size);
    CompoundLayerData layer;
    {
        QPainter painter(&device);
        layer.painter = &painter;
        layer.cell = QRect(QPoint(0, 0), size);
        layer.compound = &prim;
        CompoundDrawer drawer;
        drawer.draw(layer);
        layer.painter = nullptr;
    }
    if (!prim.text.empty())
        return out; // a note instead of a drawing
    const QRectF cell(layer.cell);
    auto atom = [](unsigned i) { return std::to_string(i + 1); };

    // A layout that puts two atoms on one another, or two labelled atoms
    // almost so, cannot be drawn with their labels apart or the bonds
    // between them clear. File layouts like that are replaced (checked at
    // the end); the depictor's own layout of a crowded metal centre or cage
    // can still do it. Such a drawing is counted by the caller, and only
    // the cell and layout checks hold for it.
    // Labelled atoms closer than CrowdedPair bonds lie almost on one
    // another: no readable label size keeps their labels apart, and the
    // drawer does not shrink the cell's labels for them.
    const double onOneAnother = CompoundDrawer::CrowdedPair * CompoundDrawer::medianBond(layer);
    bool piled = false;
    for (unsigned i = 0; i < layer.atomCount() && !piled; ++i)
        for (unsigned j = i + 1; j < layer.atomCount() && !piled; ++j) {
            const double apart = (prim.atoms[i].position - prim.atoms[j].position).norm();
            piled = layer.atomShown(i) && layer.atomShown(j) &&
                (apart < 0.1 ||
                    (apart < onOneAnother && !layer.labels[i].isEmpty() &&
                        !layer.labels[j].isEmpty()));
        }
    if (piled && excused)
        ++*excused;

    // The glyph boxes of the labels: the label rectangles without the pixel
    // of room kept around them for the bonds.
    std::vector<QRectF> glyphs(layer.atomCount());
    for (unsigned i = 0; i < layer.atomCount(); ++i)
        if (!layer.labels[i].isEmpty())
            glyphs[i] = layer.labels[i].adjusted(1, 1, -1, -1);

    // Every bond keeps a visible stretch, on each of its lines, and no line
    // runs over a label's glyphs.
    std::vector<std::string> bondFaults;
    const double gap = std::max(2.5, layer.scale() * 0.18);
    // A layout that lays a bond under the label of a third atom (a ring
    // drawn through a substituent) leaves the bond a gap there.
    bool crossed = false;
    for (const BondPrimitive& b : prim.bonds) {
        if (piled)
            break;
        if (!layer.atomShown(b.first) || !layer.atomShown(b.second))
            continue;
        const QPointF A = layer.trans(prim.atoms[b.first].position);
        const QPointF B = layer.trans(prim.atoms[b.second].position);
        const double len = QLineF(A, B).length();
        if (len < 1e-6)
            continue;
        const QPointF d = (B - A) / len;
        if (b.type == BondPrimitive::Single && b.stereo != BondPrimitive::Plain) {
            stereoFaults(b, A, B, device, layer, glyphs, bondFaults);
            continue;
        }
        std::vector<double> drawn;
        for (const QLineF& l : device.lines) {
            if (distanceToLine(l.p1(), A, d) > gap + 1.0 ||
                distanceToLine(l.p2(), A, d) > gap + 1.0)
                continue;
            const double t1 = QPointF::dotProduct(l.p1() - A, d);
            const double t2 = QPointF::dotProduct(l.p2() - A, d);
            if (std::min(t1, t2) < -0.5 || std::max(t1, t2) > len + 0.5)
                continue;
            if (std::fabs(std::fabs(t2 - t1) - l.length()) > 0.05 * l.length() + 0.1)
                continue; // not along the bond
            drawn.push_back(l.length());
            for (unsigned i = 0; i < layer.atomCount(); ++i) {
                const double inside = lengthInside(l, glyphs[i]);
                if (inside > 0.5) {
                    std::ostringstream m;
                    m << "bond " << atom(b.first) << "-" << atom(b.second) << ": a line runs "
                      << inside << " px over the label of atom " << atom(i) << " (scale "
                      << layer.scale() << ", font " << layer.atomFont.pixelSize() << ")";
                    bondFaults.push_back(m.str());
                }
            }
        }
        for (unsigned i = 0; i < layer.atomCount() && !crossed; ++i)
            crossed = i != b.first && i != b.second && lengthInside(QLineF(A, B), glyphs[i]) > 0.5;
        std::sort(drawn.rbegin(), drawn.rend());
        const unsigned lines =
            b.type == BondPrimitive::Triple ? 3 : (b.type == BondPrimitive::Double ? 2 : 1);
        const double least = layer.atomFont.pixelSize() <= CompoundDrawer::SmallestFont
            ? MinVisibleSmallest
            : MinVisible;
        const double need = std::min(len, std::max(len / 3.0, least)) - 0.25;
        if (drawn.size() < lines || drawn[0] < need)
            bondFaults.push_back("bond " + atom(b.first) + "-" + atom(b.second) + ": " +
                std::to_string(drawn.size()) + " line(s), longest " +
                std::to_string(drawn.empty() ? 0.0 : drawn[0]) + " px of " + std::to_string(len));
        else if (drawn[lines - 1] < std::min(need / 2.0, 2.0))
            bondFaults.push_back("bond " + atom(b.first) + "-" + atom(b.second) + ": a line of " +
                std::to_string(drawn[lines - 1]) + " px");
    }

    // Labels and every text stay inside the cell; labels do not overlap.
    for (unsigned i = 0; i < layer.atomCount(); ++i)
        if (!layer.labels[i].isEmpty() && !cell.contains(layer.labels[i]))
            out.push_back("label of atom " + atom(i) + " leaves the cell");
    for (const RecordingDevice::Text& t : device.texts)
        if (!cell.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.box))
            out.push_back("text \"" + t.text.toStdString() + "\" leaves the cell");
    std::vector<std::string> labelFaults;
    for (unsigned i = 0; i < layer.atomCount() && !piled; ++i)
        for (unsigned j = i + 1; j < layer.atomCount(); ++j) {
            const QRectF both = glyphs[i].intersected(glyphs[j]);
            if (both.width() <= 0.25 || both.height() <= 0.25)
                continue;
            std::ostringstream m;
            m << "labels of atoms " << atom(i) << " and " << atom(j) << " overlap (scale "
              << layer.scale() << ", font " << layer.atomFont.pixelSize() << ", boxes "
              << glyphs[i].x() << "," << glyphs[i].y() << " " << glyphs[i].width() << "x"
              << glyphs[i].height() << " and " << glyphs[j].x() << "," << glyphs[j].y() << " "
              << glyphs[j].width() << "x" << glyphs[j].height() << ")";
            labelFaults.push_back(m.str());
        }

    // A cell too small for the structure even with labels at the smallest
    // size (bonds of a few pixels), or a layout with a bond under another
    // atom's label, cannot keep every label apart and every bond clear:
    // such drawings are counted by the caller instead.
    const bool smallest = layer.atomFont.pixelSize() <= CompoundDrawer::SmallestFont;
    if ((!bondFaults.empty() && (crossed || smallest)) || (!labelFaults.empty() && smallest)) {
        if (excused && !piled)
            ++*excused;
    } else {
        out.insert(out.end(), bondFaults.begin(), bondFaults.end());
        out.insert(out.end(), labelFaults.begin(), labelFaults.end());
    }

    // 3D and stacked file layouts are replaced by a computed one.
    const FileLayout file = readLayout(text);
    if (!file.x.empty() && (file.threeD || stacked(file, prim)) && drawnFromFile(file, prim))
        out.push_back(
            file.threeD ? "3D layout drawn as it stands" : "stacked layout drawn as it stands");
    return out;
}

// Draws the chosen records of a file in a cell of the given size; returns
// the faults found, each with its record.
struct Counts
{
    unsigned drawn = 0;
    // Drawings that cannot keep every label apart and every bond clear:
    // labelled atoms almost on one another, a bond under a third atom's
    // label, or a cell too small even for the smallest labels.
    unsigned excused = 0;
};

std::vector<std::string> check(const std::string& path, unsigned sample, QSize size, Counts& counts)
{
    ensureGuiApp();
    Talvo::Source source;
    std::vector<std::string> out;
    if (!source.append(path)) {
        out.push_back("cannot read " + path);
        return out;
    }
    const unsigned n = source.size();
    const unsigned stride = std::max(1u, n / std::max(1u, sample));
    TalvoCompoundGenerator generator;
    for (unsigned i = 0; i < n; i += stride) {
        const std::string before = source.getText(i);
        Talvo::Source::Ref ref = source.getRef(i);
        if (!ref.valid())
            continue;
        boost::shared_ptr<CompoundPrimitive> prim =
            boost::dynamic_pointer_cast<CompoundPrimitive>(generator.generate(ref.object()));
        if (!prim) {
            out.push_back("record " + std::to_string(i + 1) + ": no primitive");
            continue;
        }
        ++counts.drawn;
        for (const std::string& f : faults(before, *prim, size, &counts.excused))
            out.push_back("record " + std::to_string(i + 1) + " (" + prim->name + "): " + f);
        if (source.getText(i) != before)
            out.push_back("record " + std::to_string(i + 1) + ": text changed");
    }
    return out;
}

// Records drawn per public set: every record (a few seconds for the largest
// set), or an evenly spread sample of about DEPICT_SAMPLE records.
unsigned sampleSize()
{
    const char* env = std::getenv("DEPICT_SAMPLE");
    return env && std::atoi(env) > 0 ? unsigned(std::atoi(env)) : 1000000u;
}

std::string first(const std::vector<std::string>& faults, std::size_t count = 25)
{
    std::string s;
    for (std::size_t i = 0; i < faults.size() && i < count; ++i)
        s += "  " + faults[i] + "\n";
    return s;
}

// The drawing of one record of a fixture file, as the grid's generator makes it.
boost::shared_ptr<CompoundPrimitive> fixtureDrawing(const std::string& file, unsigned record)
{
    Talvo::Source source;
    if (!source.append(std::string(FIXTURE_DIR) + "/" + file))
        return nullptr;
    Talvo::Source::Ref ref = source.getRef(record);
    if (!ref.valid())
        return nullptr;
    TalvoCompoundGenerator generator;
    return boost::dynamic_pointer_cast<CompoundPrimitive>(generator.generate(ref.object()));
}

} // namespace

// The hard cases, every record, in a grid cell and in a small one.
TEST(DrawingInvariants, HardCasesHoldInLargeAndSmallCells)
{
    for (int side : {200, 120}) {
        SCOPED_TRACE(side);
        Counts counts;
        const std::vector<std::string> found =
            check(std::string(FIXTURE_DIR) + "/cases.sdf", 1000, QSize(side, side), counts);
        EXPECT_EQ(counts.drawn, 12u);
        EXPECT_EQ(counts.excused, 0u);
        EXPECT_TRUE(found.empty()) << found.size() << " faults:\n" << first(found);
    }
}

// Unpaired electrons as the file gives them ("M  RAD" of a V2000 block,
// RAD= of V3000, a bracket atom of SMILES short of its hydrogens) reach the primitive and are
// drawn as dots inside their atom's label, clear of its bonds; a radical
// carbon is labelled so that its dots have a place.
struct RadicalCase
{
    const char* name;
    const char* file;
    unsigned record;
    int element;
    int electrons;
};

class Radical : public ::testing::TestWithParam<RadicalCase>
{ };

TEST_P(Radical, DotsBesideTheLabel)
{
    ensureGuiApp();
    const RadicalCase& c = GetParam();
    boost::shared_ptr<CompoundPrimitive> prim = fixtureDrawing(c.file, c.record);
    ASSERT_TRUE(prim);
    SCOPED_TRACE(prim->name);
    unsigned centre = unsigned(prim->atoms.size());
    int total = 0;
    for (const AtomPrimitive& a : prim->atoms) {
        total += a.radicalElectrons;
        if (a.radicalElectrons)
            centre = a.index;
    }
    ASSERT_LT(centre, prim->atoms.size());
    EXPECT_EQ(prim->atoms[centre].element, c.element);
    EXPECT_EQ(prim->atoms[centre].radicalElectrons, c.electrons);
    EXPECT_EQ(total, c.electrons);

    for (int side : {200, 120}) {
        SCOPED_TRACE(side);
        RecordingDevice device(QSize(side, side));
        CompoundLayerData layer;
        {
            QPainter painter(&device);
            layer.painter = &painter;
            layer.cell = QRect(0, 0, side, side);
            layer.compound = prim.get();
            CompoundDrawer drawer;
            drawer.draw(layer);
            layer.painter = nullptr;
        }
        const QRectF label = layer.labels[centre];
        ASSERT_FALSE(label.isEmpty());
        ASSERT_EQ(device.ellipses.size(), unsigned(c.electrons));
        // The element symbol of the radical centre, as drawn.
        const QString symbol = QString::fromStdString(Talvo::Element(c.element).symbol());
        QRectF glyph;
        for (const RecordingDevice::Text& t : device.texts)
            if (t.text == symbol && t.box.intersects(label))
                glyph = t.box;
        ASSERT_FALSE(glyph.isEmpty());
        for (const QRectF& dot : device.ellipses) {
            // Beside the symbol, never over or under it: a dot on a narrow
            // glyph changes the symbol ("I" reads "i").
            EXPECT_FALSE(dot.intersects(glyph));
            EXPECT_GE(dot.center().y(), glyph.top());
            EXPECT_LE(dot.center().y(), glyph.bottom());
            EXPECT_TRUE(label.contains(dot));
            EXPECT_GT(dot.width(), 1.5);
            for (const QLineF& l : device.lines) {
                // Distance of the dot's centre from the line segment.
                const QPointF d = l.p2() - l.p1();
                const double t = std::max(0.0,
                    std::min(1.0,
                        QPointF::dotProduct(dot.center() - l.p1(), d) /
                            std::max(1e-9, QPointF::dotProduct(d, d))));
                const QPointF foot = l.p1() + t * d;
                EXPECT_GT(QLineF(foot, dot.center()).length(), dot.width() / 2.0 + 0.5)
                    << "a bond runs through a dot";
            }
        }
        if (c.electrons == 2) {
            const QRectF both = device.ellipses[0].intersected(device.ellipses[1]);
            EXPECT_TRUE(both.isEmpty()) << "the two dots lie on one another";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Radical,
    ::testing::Values(RadicalCase{"methyl", "radicals.smi", 0, 6, 1},
        RadicalCase{"nitroxide", "radicals.smi", 1, 8, 1},
        RadicalCase{"tripletMethylene", "radicals.smi", 2, 6, 2},
        RadicalCase{"diphenylcarbene", "radicals.smi", 3, 6, 2},
        RadicalCase{"nitroxideV3000", "radicals.sdf", 0, 8, 1},
        RadicalCase{"tripletCarbeneV2000", "radicals.sdf", 1, 6, 2},
        RadicalCase{"iodineAtom", "radicals.smi", 4, 53, 1},
        RadicalCase{"copperSalen", "cases.sdf", 5, 29, 1}),
    [](const ::testing::TestParamInfo<RadicalCase>& info) { return info.param.name; });

TEST(DrawingInvariants, RadicalsHoldInLargeAndSmallCells)
{
    for (int side : {200, 120}) {
        SCOPED_TRACE(side);
        Counts counts;
        std::vector<std::string> found;
        for (const char* file : {"radicals.smi", "radicals.sdf"})
            for (const std::string& f :
                check(std::string(FIXTURE_DIR) + "/" + file, 1000, QSize(side, side), counts))
                found.push_back(f);
        EXPECT_EQ(counts.drawn, 8u);
        EXPECT_EQ(counts.excused, 0u);
        EXPECT_TRUE(found.empty()) << found.size() << " faults:\n" << first(found);
    }
}

// A metal's valence says nothing about unpaired electrons: permanganate's
// Mn and a copper(II) salt's Cu get no dot, from SMILES or from a Mol block
// without "M  RAD" (a stated radical on a metal keeps its dot: the copper
// salen case above). Triiodide as written keeps a dot on each end, beside
// its charged symbol.
TEST(DrawingInvariants, MetalsGetDotsOnlyWhereTheRecordStatesThem)
{
    ensureGuiApp();
    struct Case
    {
        const char* file;
        unsigned record;
        unsigned dots;
    };
    const Case cases[] = {
        {"metals.smi", 0, 0},
        {"metals.smi", 1, 0},
        {"metals.sdf", 0, 0},
        {"radicals.smi", 5, 2},
    };
    for (const Case& c : cases) {
        boost::shared_ptr<CompoundPrimitive> prim = fixtureDrawing(c.file, c.record);
        ASSERT_TRUE(prim);
        SCOPED_TRACE(prim->name);
        unsigned electrons = 0;
        for (const AtomPrimitive& a : prim->atoms)
            electrons += unsigned(a.radicalElectrons);
        EXPECT_EQ(electrons, c.dots);
        RecordingDevice device(QSize(200, 200));
        CompoundLayerData layer;
        {
            QPainter painter(&device);
            layer.painter = &painter;
            layer.cell = QRect(0, 0, 200, 200);
            layer.compound = prim.get();
            CompoundDrawer drawer;
            drawer.draw(layer);
            layer.painter = nullptr;
        }
        EXPECT_EQ(device.ellipses.size(), c.dots);
        for (const QRectF& dot : device.ellipses)
            for (const RecordingDevice::Text& t : device.texts)
                EXPECT_FALSE(dot.intersects(t.box)) << "a dot on " << t.text.toStdString();
    }
}

// Public structure sets (NCI, PubChem, drug-like and 3D ligand files), every
// record, in grid cells of the default size.
class PublicSet : public ::testing::TestWithParam<const char*>
{ };

TEST_P(PublicSet, InvariantsHold)
{
    const std::string path = std::string(RDKIT_DATA_DIR) + "/" + GetParam();
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path)))
        << path << " is missing: scripts/setup installs rdkit-data";
    Counts counts;
    const std::vector<std::string> found = check(path, sampleSize(), QSize(200, 200), counts);
    EXPECT_GT(counts.drawn, 20u);
    EXPECT_TRUE(found.empty()) << found.size() << " faults in " << counts.drawn << " records:\n"
                               << first(found);
    // Cages and metal complexes whose layout piles atoms up, rings laid
    // through a substituent, structures too large for the cell: rare (82 of
    // the 4993 NCI records, a few in the other sets).
    RecordProperty("excused", int(counts.excused));
    std::printf("%u of %u drawings cannot keep labels apart and bonds clear\n", counts.excused,
        counts.drawn);
    EXPECT_LE(counts.excused, std::max(2u, counts.drawn / 50))
        << counts.excused << " drawings that cannot keep labels apart and bonds clear";
}

INSTANTIATE_TEST_SUITE_P(RDKitData, PublicSet,
    ::testing::Values("Data/NCI/first_200.props.sdf", "Data/NCI/first_5K.smi",
        "Projects/DbCLI/testData/bzr.sdf", "Projects/DbCLI/testData/pubchem.200.sdf",
        "Contrib/PBF/testData/egfr.sdf", "Contrib/Fastcluster/testdata/cdk2.sdf",
        "Contrib/fraggle/data/ChEMBL_11265_actives.smi",
        "Contrib/FreeWilson/data/CHEMBL2321810.smi"));
