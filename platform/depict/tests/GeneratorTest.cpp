#include "TestApp.h"

#include "AtomLabel.h"

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/CompoundSelectionDrawer.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Talvo/Compound.h>
#include <Talvo/Source.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace Graphics;

namespace {

Talvo::SharedSource open(const std::string& file)
{
    Talvo::SharedSource source(new Talvo::Source);
    source->append(std::string(FIXTURE_DIR) + "/" + file);
    return source;
}

boost::shared_ptr<CompoundPrimitive> generate(const Talvo::Source& source, unsigned position)
{
    TalvoCompoundGenerator generator;
    Talvo::Source::Ref ref = source.getRef(position);
    EXPECT_TRUE(ref.valid());
    EXPECT_TRUE(generator.accepts(ref.type()));
    return boost::dynamic_pointer_cast<CompoundPrimitive>(generator.generate(ref.object()));
}

// Draws a primitive through a default tree into a cell of its own.
QImage render(
    CompoundPrimitive& prim, CompoundLayerData* out = nullptr, QSize size = QSize(240, 240))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CompoundLayerData layer;
    layer.painter = &painter;
    layer.cell = QRect(QPoint(0, 0), size);
    layer.compound = &prim;
    CompoundDrawer drawer;
    drawer.draw(layer);
    painter.end();
    if (out)
        *out = layer;
    return image;
}

// Label texts of the labelled atoms, by atom index.
std::map<unsigned, QString> labels(CompoundPrimitive& prim)
{
    ensureGuiApp();
    CompoundLayerData layer;
    render(prim, &layer);
    std::map<unsigned, QString> texts;
    for (unsigned i = 0; i < layer.atomCount(); ++i) {
        const AtomLabel l = AtomLabel::layout(layer, i, layer.atomFont);
        if (!l.empty())
            texts[i] = l.text();
    }
    return texts;
}

bool inkNear(const QImage& image, QPointF p, int radius)
{
    for (int y = int(p.y()) - radius; y <= int(p.y()) + radius; ++y)
        for (int x = int(p.x()) - radius; x <= int(p.x()) + radius; ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 160)
                return true;
    return false;
}

} // namespace

TEST(TalvoCompoundGenerator, OneAtomPrimitivePerAtomScaledToUnitBonds)
{
    Talvo::SharedSource source = open("structures.sdf");
    ASSERT_FALSE(source->empty());
    boost::shared_ptr<CompoundPrimitive> benzene = generate(*source, 0);
    ASSERT_TRUE(benzene);
    EXPECT_TRUE(benzene->text.empty());
    EXPECT_EQ(benzene->name, "benzene");
    ASSERT_EQ(benzene->atoms.size(), 12u); // hydrogens included
    EXPECT_EQ(benzene->bonds.size(), 12u);
    const Talvo::Compound* compound =
        benzene->value<const Talvo::Compound*>("const Talvo::Compound*");
    ASSERT_TRUE(compound);
    for (unsigned i = 0; i < benzene->atoms.size(); ++i) {
        EXPECT_EQ(benzene->atoms[i].index, i);
        EXPECT_EQ(benzene->atoms[i].element, compound->getAtomByIndex(i).element().atomicNumber());
    }
    int doubles = 0;
    for (const BondPrimitive& b : benzene->bonds) {
        if (b.type != BondPrimitive::Double)
            continue;
        ++doubles;
        const double len =
            (benzene->atoms[b.first].position - benzene->atoms[b.second].position).norm();
        EXPECT_NEAR(len, 1.0, 1e-4);
        // Inside the ring: the ring's centre lies at the origin.
        const auto& a = benzene->atoms[b.first].position;
        const auto& c = benzene->atoms[b.second].position;
        const double cross = (c[0] - a[0]) * (0 - a[1]) - (c[1] - a[1]) * (0 - a[0]);
        EXPECT_EQ(b.side, cross > 0 ? BondPrimitive::Left : BondPrimitive::Right);
    }
    EXPECT_EQ(doubles, 3);
}

TEST(TalvoCompoundGenerator, NullObjectGivesAnErrorText)
{
    TalvoCompoundGenerator generator;
    SharedPrimitive p = generator.generate(boost::shared_ptr<void>());
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->text.empty());
    EXPECT_FALSE(generator.accepts(typeid(int)));
}

TEST(TalvoCompoundGenerator, SmilesRecordsGetComputedPositions)
{
    Talvo::SharedSource source = open("structures.smi");
    ASSERT_EQ(source->size(), 5u);
    boost::shared_ptr<CompoundPrimitive> naphthalene = generate(*source, 0);
    ASSERT_EQ(naphthalene->atoms.size(), 18u);
    double spread = 0;
    for (const AtomPrimitive& a : naphthalene->atoms)
        spread += a.position.norm();
    EXPECT_GT(spread, 5.0); // not all at the origin
}

TEST(TalvoCompoundGenerator, StructuresTooLargeToLayOutGetANote)
{
    // The bound and the count written as the read bounds write theirs.
    for (const auto& [n, text] :
        {std::pair<unsigned, const char*>{
             Talvo::Compound::MaxLaidOutAtoms + 1, "Too large to lay out: 301 atoms (at most 300)"},
            {1000, "Too large to lay out: 1,000 atoms (at most 300)"}}) {
        boost::shared_ptr<void> chain(Talvo::Compound::fromSmiles(std::string(n, 'C')).release(),
            [](void* p) { delete static_cast<Talvo::Compound*>(p); });
        TalvoCompoundGenerator generator;
        SharedPrimitive p = generator.generate(chain);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->text, text);
    }
}

// A layout whose bonds fall below a pixel in the cell still draws: every
// chain up to the layout bound shows its whole skeleton across the cell, in
// the grid's default cell and in a small one.
TEST(CompoundDrawer, LongChainsUpToTheLayoutBoundAreDrawn)
{
    ensureGuiApp();
    for (const unsigned n : {60u, 250u, Talvo::Compound::MaxLaidOutAtoms}) {
        boost::shared_ptr<void> chain(Talvo::Compound::fromSmiles(std::string(n, 'C')).release(),
            [](void* p) { delete static_cast<Talvo::Compound*>(p); });
        TalvoCompoundGenerator generator;
        boost::shared_ptr<CompoundPrimitive> prim =
            boost::dynamic_pointer_cast<CompoundPrimitive>(generator.generate(chain));
        ASSERT_TRUE(prim);
        EXPECT_TRUE(prim->text.empty()) << n;
        for (const int side : {200, 100}) {
            SCOPED_TRACE(std::to_string(n) + " carbons in a cell of " + std::to_string(side));
            const QImage image = render(*prim, nullptr, QSize(side, side));
            int painted = 0, left = side, right = -1;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    if (qGray(image.pixel(x, y)) < 200) {
                        ++painted;
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            // The skeleton spans most of the cell's width (the layout runs
            // along it), not a few dots.
            EXPECT_GT(right - left, side / 2);
            EXPECT_GT(painted, side / 2);
        }
    }
}

// Labels as a chemist writes them: heteroatoms with their hydrogens,
// charges, isotopes; plain carbons unlabelled; explicit hydrogens hidden.
TEST(AtomLabel, LabelsOfTheFixtures)
{
    Talvo::SharedSource source = open("structures.sdf");
    struct Case
    {
        unsigned record;
        std::vector<QString> expected; // sorted label texts
    };
    const QString minus(QChar(0x2212));
    const std::vector<Case> cases{
        {0, {}}, // benzene
        {1, {"N"}}, // pyridine
        {2, {"HO", "NH", "O"}}, // paracetamol: H away from the bonds
        {3, {"Na+", "O", "O" + minus}}, // sodium acetate
        {4, {"2H", "Cl", "Cl", "Cl"}}, // deuterium shown as an atom
        {5, {"N"}}, // benzonitrile
        {6, {"Cl" + minus, "NH4+"}}, // ammonium chloride
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        boost::shared_ptr<CompoundPrimitive> prim = generate(*source, c.record);
        std::vector<QString> got;
        for (const auto& l : labels(*prim))
            got.push_back(l.second);
        std::sort(got.begin(), got.end());
        std::vector<QString> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
    }
}

TEST(CompoundDrawer, DrawsAtomsWhereTheyBelongAndSavesThePictures)
{
    ensureGuiApp();
    QDir().mkpath(RENDER_DIR);
    for (std::string const file : {"structures.sdf", "structures.smi", "drugs.sdf"}) {
        Talvo::SharedSource source = open(file);
        // All records of a file side by side on one sheet, to look at.
        const int columns = 5;
        QImage sheet(240 * columns, 240 * int((source->size() + columns - 1) / columns),
            QImage::Format_ARGB32);
        sheet.fill(Qt::lightGray);
        QPainter sheetPainter(&sheet);
        for (unsigned i = 0; i < source->size(); ++i) {
            Talvo::Source::Ref ref = source->getRef(i);
            if (!ref.valid())
                continue;
            boost::shared_ptr<CompoundPrimitive> prim = generate(*source, i);
            CompoundLayerData layer;
            const QImage image = render(*prim, &layer);
            sheetPainter.drawImage(
                QPoint(240 * int(i % columns), 240 * int(i / columns)), image.copy(1, 1, 238, 238));
            for (unsigned a = 0; a < prim->atoms.size(); ++a) {
                if (!layer.atomShown(a))
                    continue;
                SCOPED_TRACE(file + " record " + std::to_string(i) + " atom " + std::to_string(a));
                EXPECT_TRUE(layer.cell.contains(layer.trans(prim->atoms[a].position).toPoint()));
                // Ink at every heavy atom that has a bond or a label.
                if (!layer.neighbours[a].empty() || (layer.flag[a] & CompoundLayerData::Labelled)) {
                    EXPECT_TRUE(inkNear(image, layer.trans(prim->atoms[a].position), 6));
                }
            }
        }
        sheetPainter.end();
        sheet.save(QString("%1/%2.png").arg(RENDER_DIR).arg(QString::fromStdString(file)));
    }
}

TEST(CompoundDrawer, ErrorTextIsWrittenIntoTheCell)
{
    ensureGuiApp();
    CompoundPrimitive prim;
    prim.text = "Could not read this record";
    const QImage image = render(prim);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ++ink;
    EXPECT_GT(ink, 20);
}

TEST(TalvoCompoundGenerator, FragmentsOfASaltDoNotOverlap)
{
    ensureGuiApp();
    Talvo::SharedSource source = open("structures.sdf");
    for (unsigned record : {3u, 6u}) { // sodium acetate, ammonium chloride
        SCOPED_TRACE(record);
        boost::shared_ptr<CompoundPrimitive> prim = generate(*source, record);
        CompoundLayerData layer;
        render(*prim, &layer);
        std::vector<QRectF> boxes;
        for (unsigned i = 0; i < layer.atomCount(); ++i)
            if (!layer.labels[i].isEmpty())
                boxes.push_back(layer.labels[i]);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j]));
    }
}

namespace {

boost::shared_ptr<CompoundPrimitive> fromSmiles(const std::string& smiles)
{
    boost::shared_ptr<void> c(Talvo::Compound::fromSmiles(smiles).release(),
        [](void* p) { delete static_cast<Talvo::Compound*>(p); });
    TalvoCompoundGenerator generator;
    return boost::dynamic_pointer_cast<CompoundPrimitive>(generator.generate(c));
}

} // namespace

// Structures whose bonds join two labelled atoms, drawn in a small and a
// large cell: every bond keeps ink at its middle, every label stays in the
// cell and keeps a readable size where the cell has room for it.
TEST(CompoundDrawer, BondsBetweenLabelsStayVisibleAndLabelsStayInTheCell)
{
    ensureGuiApp();
    const char* cases[] = {
        "CNO", // CH3-NH-OH
        "c1ccccc1[N+](=O)[O-]", // nitrobenzene
        "CS(C)=O", // DMSO
        "CN=[N+]=[N-]", // methyl azide
        "c1nn[nH]c1", // 1,2,3-triazole
        "[O-][Cl+3]([O-])([O-])[O-]", // perchlorate
        "CCOP(=S)(OCC)N", // P=S, P-N
        "NC(=O)CCCCCCCCN", // NH2 at both ends of a chain
        "O1c2ccccc2C=N[Cu]13N=Cc1ccccc1O3", // a salen-like Cu chelate
    };
    for (const char* smiles : cases)
        for (int side : {70, 110, 240}) {
            SCOPED_TRACE(std::string(smiles) + " in " + std::to_string(side));
            boost::shared_ptr<CompoundPrimitive> prim = fromSmiles(smiles);
            ASSERT_TRUE(prim->text.empty()) << prim->text;
            CompoundLayerData layer;
            const QImage image = render(*prim, &layer, QSize(side, side));
            // Small cells take smaller labels before labels touch.
            EXPECT_GE(layer.atomFont.pixelSize(), side >= 240 ? 10 : CompoundDrawer::SmallestFont);
            for (unsigned i = 0; i < layer.atomCount(); ++i)
                if (!layer.labels[i].isEmpty()) {
                    EXPECT_TRUE(QRectF(layer.cell).contains(layer.labels[i]))
                        << "label of atom " << i;
                }
            for (const BondPrimitive& b : prim->bonds) {
                if (!layer.atomShown(b.first) || !layer.atomShown(b.second))
                    continue;
                const QPointF mid = (layer.trans(prim->atoms[b.first].position) +
                                        layer.trans(prim->atoms[b.second].position)) /
                    2.0;
                EXPECT_TRUE(inkNear(image, mid, 3)) << "bond " << b.first << "-" << b.second;
            }
        }
}

// A carbon between two straight double bonds is written out, so that
// C=C=C does not read as one long double bond; other chain carbons are not.
TEST(AtomLabel, CumulatedCarbonsAreLabelled)
{
    const std::vector<std::pair<std::string, std::vector<QString>>> cases{
        {"C=C=C", {"C"}},
        {"CC=C=C=CC", {"C", "C"}},
        {"O=C=O", {"C", "O", "O"}},
        {"CC#CC", {}},
        {"C=CC=C", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        std::vector<QString> got;
        for (const auto& l : labels(*fromSmiles(c.first)))
            got.push_back(l.second);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.second);
    }
}

TEST(AtomLabel, HydrogensGoToTheFreeSide)
{
    // A terminal NH2 bonded to the right reads H2N, bonded to the left NH2.
    boost::shared_ptr<CompoundPrimitive> prim = fromSmiles("NCCCN");
    prim->atoms[0].position = {-2.0, 0.0};
    prim->atoms[1].position = {-1.0, 0.0};
    prim->atoms[2].position = {0.0, 0.5};
    prim->atoms[3].position = {1.0, 0.0};
    prim->atoms[4].position = {2.0, 0.0};
    const std::map<unsigned, QString> texts = labels(*prim);
    EXPECT_EQ(texts.at(0), "H2N");
    EXPECT_EQ(texts.at(4), "NH2");
}

// A selected cell keeps what was drawn before the selection: a mark painted
// under it shows through, the white rest takes the light selection tint.
TEST(CompoundSelectionDrawer, MarksUnderTheSelectionStayVisible)
{
    ensureGuiApp();
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(20, 20, 20, 20), QColor(200, 0, 0));
    CompoundPrimitive prim;
    prim.selected = true;
    CompoundLayerData layer;
    layer.painter = &painter;
    layer.cell = QRect(0, 0, 60, 60);
    layer.compound = &prim;
    CompoundSelectionDrawer().draw(layer);
    painter.end();

    const QColor base =
        QGuiApplication::palette().brush(QPalette::Active, QPalette::Highlight).color();
    const QColor white = image.pixelColor(10, 10);
    EXPECT_NEAR(white.red(), (base.red() + 3 * 255) / 4, 2);
    EXPECT_NEAR(white.green(), (base.green() + 3 * 255) / 4, 2);
    EXPECT_NEAR(white.blue(), (base.blue() + 3 * 255) / 4, 2);
    const QColor mark = image.pixelColor(30, 30);
    EXPECT_GT(mark.red(), 2 * mark.green()) << "the mark is covered by the selection";
    EXPECT_GT(mark.red(), 2 * mark.blue());
}

// Computed layouts draw linear centres straight: the middle atom of an
// azide, of a nitrile's C#N, of an alkyne and of a cumulated chain.
TEST(TalvoCompoundGenerator, LinearCentresAreStraight)
{
    struct Case
    {
        const char* smiles;
        std::vector<unsigned> centres; // atom indices
    };
    const std::vector<Case> cases{
        {"CN=[N+]=[N-]", {2}}, // methyl azide
        {"CC#N", {1}}, // acetonitrile
        {"CC#CC", {1, 2}}, // 2-butyne
        {"C=C=C", {1}}, // allene
        {"CC=C=C=CC", {2, 3}}, // a cumulene
        {"c1ccccc1C#N", {6}}, // benzonitrile
        {"O=C=O", {1}}, // carbon dioxide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smiles);
        boost::shared_ptr<CompoundPrimitive> prim = fromSmiles(c.smiles);
        for (unsigned centre : c.centres) {
            std::vector<unsigned> heavy;
            for (const BondPrimitive& b : prim->bonds) {
                const unsigned other =
                    b.first == centre ? b.second : (b.second == centre ? b.first : ~0u);
                if (other != ~0u && prim->atoms[other].element != 1)
                    heavy.push_back(other);
            }
            ASSERT_EQ(heavy.size(), 2u) << "atom " << centre;
            const auto u = prim->atoms[heavy[0]].position - prim->atoms[centre].position;
            const auto v = prim->atoms[heavy[1]].position - prim->atoms[centre].position;
            const double cosine = (u[0] * v[0] + u[1] * v[1]) / (u.norm() * v.norm());
            EXPECT_LT(cosine, std::cos(175.0 * M_PI / 180.0)) << "atom " << centre;
        }
    }
}

// Branched centres the depictor lays out with whole rings on one another
// (which reads as a fused ring system) come apart: no two atoms closer than
// half a bond.
TEST(TalvoCompoundGenerator, ComputedLayoutsKeepRingsApart)
{
    ensureGuiApp();
    for (const char* smiles : {
             "C1=CC=C(C=C1)C(N=C(C2=CC=CC=C2)C3=CC=CC=C3)C4=CC=CC=C4",
             "N(C(C1=CC=CC=C1)C2=CC=CC=C2)C(C3=CC=CC=C3)C4=CC=CC=C4",
         }) {
        SCOPED_TRACE(smiles);
        boost::shared_ptr<CompoundPrimitive> prim = fromSmiles(smiles);
        ASSERT_TRUE(prim->text.empty()) << prim->text;
        double closest = 1e9;
        for (std::size_t i = 0; i < prim->atoms.size(); ++i)
            for (std::size_t j = i + 1; j < prim->atoms.size(); ++j)
                if (prim->atoms[i].element != 1 && prim->atoms[j].element != 1)
                    closest = std::min(
                        closest, (prim->atoms[i].position - prim->atoms[j].position).norm());
        EXPECT_GT(closest, 0.5);
    }
}
