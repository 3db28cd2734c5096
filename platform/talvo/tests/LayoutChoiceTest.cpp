#include "TestSupport.h"

#include "Layout/CompoundLayout.h"
#include "Layout/CoordGenHeap.h"
#include "Layout/LayoutChoice.h"

#include <Talvo/Compound.h>

#include <NexaBase/Any.h>

#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Talvo;

namespace {

// The mean bond length of the layout.
double bondLength(const Compound& c)
{
    double sum = 0.0;
    for (const SigmaSys* b : c.bonds())
        sum += distance(b->firstAtom(), b->secondAtom());
    return sum / double(c.bonds().size());
}

// Closest pair of the atoms a drawing shows (hydrogens on one neighbour are
// hidden), in bond lengths.
double closestShownPair(const Compound& c)
{
    std::vector<const Atom*> shown;
    for (const Atom* a : c.atoms())
        if (a->element() != HYDROGEN || a->nNeighbor() != 1)
            shown.push_back(a);
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            best = std::min(best, distance(*shown[i], *shown[j]));
    return best / bondLength(c);
}

// Whether the layout puts the two ring neighbours of a ring double bond's
// atoms on opposite sides of the bond.
bool drawnTrans(const SigmaSys& b)
{
    const Atom& p = b.firstAtom();
    const Atom& q = b.secondAtom();
    auto other = [&](const Atom& end, const Atom& across) -> const Atom* {
        for (const Atom* n : end.neighbors())
            if (n != &across && n->element() != HYDROGEN)
                return n;
        return nullptr;
    };
    const Atom* r0 = other(p, q);
    const Atom* r1 = other(q, p);
    if (!r0 || !r1)
        return false;
    const XY a = xy(p), d = {xy(q).x - a.x, xy(q).y - a.y};
    auto side = [&](const Atom& r) { return d.x * (xy(r).y - a.y) - d.y * (xy(r).x - a.x); };
    return side(*r0) * side(*r1) < 0;
}

// RDKit's molecule of a SMILES text with the depictor's layout.
std::unique_ptr<RDKit::RWMol> depicted(const std::string& smiles)
{
    std::unique_ptr<RDKit::RWMol> mol(RDKit::SmilesToMol(smiles));
    if (mol)
        RDDepict::compute2DCoords(*mol);
    return mol;
}

// The layout of the compound's first atoms (the atoms of the SMILES text, in
// its order) put into the molecule's conformer.
void takeLayout(const Compound& c, RDKit::RWMol& mol)
{
    RDKit::Conformer& conf = mol.getConformer();
    for (unsigned a = 0; a < mol.getNumAtoms(); ++a) {
        EXPECT_EQ(
            c.getAtomByIndex(a).element().atomicNumber(), mol.getAtomWithIdx(a)->getAtomicNum());
        const XY p = xy(c.getAtomByIndex(a));
        conf.setAtomPos(a, RDGeom::Point3D(p.x, p.y, 0.0));
    }
}

// The positions of a compound's atoms laid out afresh.
std::vector<double> laidOut(const std::string& smiles)
{
    std::vector<double> at;
    auto c = Compound::fromSmiles(smiles);
    if (!c)
        return at;
    CompoundLayout::computePositions(*c);
    for (const Atom* a : c->atoms()) {
        const XY p = xy(*a);
        at.push_back(p.x);
        at.push_back(p.y);
    }
    return at;
}

} // namespace

// The drawing of each record is at least as clear as RDKit's depictor's
// layout of it, counted as a reader sees it, and clearer where the depictor
// hides atoms of a cage or draws its bonds unequal and CoordGen does not.
TEST(LayoutChoice, NoLessClearThanTheDepictor)
{
    struct Case
    {
        const char* what;
        const char* smiles;
        bool clearer; // clearer than the depictor's
        bool noneHidden; // no atom piled or on a bond
    };
    const Case cases[] = {
        // The depictor draws a ladder of three squares; CoordGen the cube.
        {"cubane", "C12C3C4C1C5C2C3C45", true, true},
        // The depictor stretches bonds 2.2:1 to draw the cage.
        {"adamantane", "C1C2CC3CC1CC(C2)C3", true, true},
        {"hexamine", "C1N2CN3CN1CN(C2)C3", true, true},
        {"memantine", "CC12CC3CC(C)(C1)CC(N)(C3)C2", false, true},
        {"camphor", "CC1(C)C2CCC1(C)C(=O)C2", false, true},
        {"twistane", "C1CC2CC3CC1C2CC3", false, false},
        // Flat, the helix's end rings overlap whatever the layout.
        {"[6]helicene", "c1ccc2c(c1)ccc1ccc3ccc4ccc5ccccc5c4c3c12", false, false},
        {"triptycene", "c1ccc2c(c1)C1c3ccccc3C2c2ccccc21", false, true},
        // NCI's tri-tosylate: CoordGen piles two S=O groups, the depictor's
        // layout of RDKit's reading is clean.
        {"tri-tosylate",
            "CC1=CC=C(C=C1)S(=O)(=O)O[CH]2COCO[CH]2[CH](OS(=O)(=O)C3=CC=C(C)C=C3)[CH]4OCOC[CH]4"
            "OS(=O)(=O)C5=CC=C(C)C=C5",
            false, true},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        auto mol = depicted(t.smiles);
        ASSERT_TRUE(mol);
        const LayoutChoice::Clarity depictor = LayoutChoice::clarity(*mol);
        auto c = Compound::fromSmiles(t.smiles);
        ASSERT_TRUE(c);
        ASSERT_GE(c->nAtom(), mol->getNumAtoms());
        takeLayout(*c, *mol);
        const LayoutChoice::Clarity ours = LayoutChoice::clarity(*mol);
        const std::string counts = "depictor: " + std::to_string(depictor.hidden) + " hidden, " +
            std::to_string(depictor.crossings) + " crossings, spread " +
            std::to_string(depictor.spread) + "; ours: " + std::to_string(ours.hidden) +
            " hidden, " + std::to_string(ours.crossings) + " crossings, spread " +
            std::to_string(ours.spread);
        EXPECT_FALSE(depictor.clearerThan(ours)) << counts;
        if (t.clearer) {
            EXPECT_TRUE(ours.clearerThan(depictor)) << counts;
        }
        if (t.noneHidden) {
            EXPECT_EQ(ours.hidden, 0u) << counts;
        }
    }
}

// Hard layouts (cages, propellanes, macrocycles, metal complexes, natural
// products of many fused rings): the drawing hides no more atoms than the
// better of the depictor's layout and CoordGen's, no layout of either hides
// no more atoms and crosses fewer bonds, and its longest bond is at most 3
// times its shortest unless neither engine draws it more evenly.
TEST(LayoutChoice, HardLayoutsHideNoMoreThanTheBetterEngine)
{
    struct Case
    {
        const char* what;
        const char* smiles;
    };
    const Case cases[] = {
        {"[2.2.2]propellane", "C1CC23CCC12CC3"},
        {"[4.4.4]propellane", "C1CCC23CCCCC2(C1)CCCC3"},
        {"basketene", "C1=CC2C3C4C1C5C4C3C25"},
        {"tetrodotoxin", "C(C1(C2C3C(N=C(NC34C(C1OC(C4O)(O2)O)O)N)O)O)O"},
        {"[9]helicene", "c1ccc2c(c1)ccc1ccc3ccc4ccc5ccc6ccc7ccc8ccccc8c7c6c5c4c3c12"},
        {"[7]circulene", "c1cc2ccc3ccc4ccc5ccc6ccc7ccc1c1c2c3c4c5c6c71"},
        {"[8]cycloparaphenylene",
            "c1cc2ccc1-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc-"
            "2cc1"},
        {"cucurbit[6]uril",
            "O=C1N2CN3C(=O)N4CN5C(=O)N6CN7C(=O)N8CN9C(=O)N%10CN%11C(=O)N%12CN1C1C2N2CN%13C(=O)N(CN%"
            "14C(=O)N(CN%15C(=O)N(CN%16C(=O)N(CN%17C(=O)N(CN1C2=O)C%12C%11%17)C%10C9%16)C8C7%15)"
            "C6C5%14)C4C3%13"},
        {"Rh2(OAc)4 paddlewheel", "CC1=[O+][Rh-2]234OC(C)=[O+][Rh-2]2(O1)(OC(C)=[O+]3)[O+]=C(C)O4"},
        {"Grubbs I",
            "Cl[Ru](Cl)(=Cc1ccccc1)([P](C2CCCCC2)(C3CCCCC3)C4CCCCC4)[P](C5CCCCC5)(C6CCCCC6)"
            "C7CCCCC7"},
        {"Hoveyda-Grubbs II",
            "CC(C)[O+]1[Ru-](Cl)(Cl)(=C2N(c3c(C)cc(C)cc3C)CCN2c2c(C)cc(C)cc2C)=Cc2ccccc21"},
        {"ferrocene eta5", "[CH]12[CH]3[CH]4[CH]5[CH]1[Fe]23451678[CH]2[CH]6[CH]7[CH]8[CH]12"},
        {"Co(III)-EDTA", "O=C1C[N+]23CC[N+]45CC(=O)O[Co-3]24(O1)(OC(=O)C3)OC(=O)C5"},
        {"strychnine",
            "O=C7N2c1ccccc1[C@@]64[C@@H]2[C@@H]3[C@@H](OC/C=C5\\[C@@H]3C[C@@H]6N(CC4)C5)C7"},
        {"buprenorphine", "CC(C)(C)C(C)(C1CC23CCC1(C4C25CCN(C3CC6=C5C(=C(C=C6)O)O4)CC7CC7)OC)O"},
        {"dextromethorphan", "COc1ccc2C[C@H]3N(C)CC[C@@]4(CCCC[C@@H]34)c2c1"},
        {"huperzine A", "C/C=C1/[C@@H]2Cc3[nH]c(=O)ccc3[C@]1(N)CC(C)=C2"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        auto mol = depicted(t.smiles);
        ASSERT_TRUE(mol);
        const LayoutChoice::Clarity depictor = LayoutChoice::clarity(*mol);
        // Without a heap of its own CoordGen's layouts depend on what was
        // laid out before: the bound is then the depictor's alone.
        const LayoutChoice::Clarity coordGen = [&] {
            RDKit::RWMol other(*mol);
            if (!CoordGenHeap::available() || !LayoutChoice::coordGen(other))
                return depictor;
            return LayoutChoice::clarity(other);
        }();
        auto c = Compound::fromSmiles(t.smiles);
        ASSERT_TRUE(c);
        takeLayout(*c, *mol);
        const LayoutChoice::Clarity ours = LayoutChoice::clarity(*mol);
        auto counts = [](const LayoutChoice::Clarity& k) {
            return std::to_string(k.hidden) + " hidden, " + std::to_string(k.crossings) +
                " crossings, spread " + std::to_string(k.spread);
        };
        const std::string all = "ours: " + counts(ours) + "; depictor: " + counts(depictor) +
            "; CoordGen: " + counts(coordGen);
        EXPECT_LE(ours.hidden, std::min(depictor.hidden, coordGen.hidden)) << all;
        for (const LayoutChoice::Clarity* engine : {&depictor, &coordGen})
            EXPECT_FALSE(engine->hidden <= ours.hidden && engine->crossings < ours.crossings)
                << all;
        EXPECT_LE(ours.spread,
            (1.0 + 1e-9) *
                std::max(LayoutChoice::Uneven, std::min(depictor.spread, coordGen.spread)))
            << all;
    }
}

// Drawings that read as another compound where a layout engine draws them as
// it does: [2.2.2]propellane with one bridge on the others (a
// bicyclo[2.2.0]hexane), a cycloparaphenylene or a cyclodextrin as a chain
// closed by one line across the drawing.
TEST(LayoutChoice, CagesShowEveryBridgeAndMacrocyclesTheirRing)
{
    struct Case
    {
        const char* what;
        const char* smiles;
    };
    const Case cases[] = {
        {"[2.2.2]propellane", "C1CC23CCC12CC3"},
        {"[8]cycloparaphenylene",
            "c1cc2ccc1-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc-"
            "2cc1"},
        {"[12]cycloparaphenylene",
            "c1cc2ccc1-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)"
            "-c1ccc(cc1)-c1ccc(cc1)-c1ccc(cc1)-c1ccc-2cc1"},
        {"beta-cyclodextrin",
            "OCC1OC2OC3C(CO)OC(OC4C(CO)OC(OC5C(CO)OC(OC6C(CO)OC(OC7C(CO)OC(OC8C(CO)OC(OC1C(O)C2O)"
            "C(O)C8O)C(O)C7O)C(O)C6O)C(O)C5O)C(O)C4O)C(O)C3O"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        auto mol = depicted(t.smiles);
        ASSERT_TRUE(mol);
        auto c = Compound::fromSmiles(t.smiles);
        ASSERT_TRUE(c);
        takeLayout(*c, *mol);
        const LayoutChoice::Clarity ours = LayoutChoice::clarity(*mol);
        EXPECT_EQ(ours.hidden, 0u);
        EXPECT_LE(ours.spread, 3.0);
    }
}

// A record laid out by CoordGen is laid out the same alone, after others in
// either order, and on another thread: positions compare exactly.
TEST(LayoutChoice, LayoutsDoNotDependOnWhatCameBefore)
{
    if (!CoordGenHeap::available())
        GTEST_SKIP() << "CoordGen gets no heap of its own here (another allocator in place of "
                        "the C library's, as a sanitizer's): its layouts may depend on what "
                        "was laid out before";
    const std::string chromium = "CC1=CC(C)=[O+][Cr-3]23(O1)([O+]=C(C)C=C(C)O2)[O+]=C(C)C=C(C)O3";
    const std::string cobalt = "CC1=CC(C)=[O+][Co-3]23(O1)([O+]=C(C)C=C(C)O2)[O+]=C(C)C=C(C)O3";
    const std::string cage = "O=C1C2=C(C(=O)c3ccccc31)C1c3ccccc3C2c2ccccc21";
    {
        auto c = Compound::fromSmiles(chromium);
        ASSERT_TRUE(c);
        ASSERT_TRUE(CompoundLayout::computePositions(*c)) << "not laid out by CoordGen";
    }
    const std::vector<double> alone = laidOut(chromium);
    const std::vector<double> cobaltAlone = laidOut(cobalt);
    laidOut(cage);
    EXPECT_EQ(laidOut(cobalt), cobaltAlone);
    EXPECT_EQ(laidOut(chromium), alone);
    laidOut(cobalt);
    laidOut(cage);
    EXPECT_EQ(laidOut(chromium), alone);
    std::vector<double> onThread;
    std::thread([&] {
        laidOut(cage);
        onThread = laidOut(chromium);
    }).join();
    EXPECT_EQ(onThread, alone);
    // CoordGen's own layout, called on fresh molecules one after another.
    std::vector<std::vector<double>> runs;
    for (const std::string& smiles : {chromium, cobalt, chromium, cage, chromium}) {
        std::unique_ptr<RDKit::RWMol> mol(RDKit::SmilesToMol(smiles));
        ASSERT_TRUE(mol);
        ASSERT_TRUE(LayoutChoice::coordGen(*mol));
        if (smiles != chromium)
            continue;
        runs.emplace_back();
        for (const RDGeom::Point3D& p : mol->getConformer().getPositions()) {
            runs.back().push_back(p.x);
            runs.back().push_back(p.y);
        }
    }
    for (const std::vector<double>& run : runs)
        EXPECT_EQ(run, runs.front());
}

// Records the depictor lays out with atoms on one another: their drawing
// keeps every pair of shown atoms apart.
TEST(LayoutChoice, CrowdedLayoutsAreLaidOutAgain)
{
    struct Case
    {
        const char* what;
        const char* smiles;
        double closest; // at least, in bond lengths
    };
    const Case cases[] = {
        {"tribenzo cage", "O=C1C2=C(C(=O)c3ccccc31)C1c3ccccc3C2c2ccccc21", 0.5},
        {"artemisinin", "CC1CCC2C(C)C(=O)OC3OC4(C)CCC1C32OO4", 0.5},
        {"bridged thiazine", "CC12CCC(CC1)C(C)(C)NC(=N)S2", 0.5},
        // A metal complex: no layout of either keeps every ligand atom half
        // a bond clear of the others.
        {"iron tris(oxalate)", "O=C1O[Fe]23(OC1=O)(OC(=O)C(=O)O2)OC(=O)C(=O)O3", 0.3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        auto c = Compound::fromSmiles(t.smiles);
        ASSERT_TRUE(c);
        EXPECT_GE(closestShownPair(*c), t.closest);
    }
}

// Trans double bonds in rings of 9 to 16 atoms are laid out trans.
TEST(LayoutChoice, RingTransDoubleBondsAreKept)
{
    const char* cases[] = {
        "C1CCC/C=C/CCC1", // trans-cyclononene
        "C1CCCC/C=C/CCCC1", // trans-cycloundecene
        "C1C/C=C/CCC/C=C\\C1", // (E,Z)-cyclodeca-1,5-diene
        "C1CCCCCCC/C=C/CCCCCC1", // (E)-cyclohexadecene
    };
    for (const char* smiles : cases) {
        SCOPED_TRACE(smiles);
        auto c = Compound::fromSmiles(smiles);
        ASSERT_TRUE(c);
        unsigned checked = 0;
        for (const SigmaSys* b : c->bonds()) {
            if (b->geometry() == SigmaSys::Geometry::Trans) {
                EXPECT_TRUE(drawnTrans(*b)) << "bond " << b->index();
                ++checked;
            } else if (b->geometry() == SigmaSys::Geometry::Cis) {
                EXPECT_FALSE(drawnTrans(*b)) << "bond " << b->index();
                ++checked;
            }
        }
        EXPECT_GT(checked, 0u);
        EXPECT_GE(closestShownPair(*c), 0.5);
    }
}

// A long chain runs along the width of the drawing.
TEST(LayoutChoice, LongLayoutsRunAlongTheWidth)
{
    const char* cases[] = {
        // beta-carotene
        "CC1=C(C(CCC1)(C)C)/C=C/C(=C/C=C/C(=C/C=C/C=C(/C=C/C=C(/C=C/C2=C(CCCC2(C)C)C)\\C)\\C)/C)/C",
        "CCCCCCCCCCCCCCCCCCCC(=O)O",
    };
    for (const char* smiles : cases) {
        SCOPED_TRACE(smiles);
        auto c = Compound::fromSmiles(smiles);
        ASSERT_TRUE(c);
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const Atom* a : c->atoms()) {
            const XY p = xy(*a);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        EXPECT_GT(maxX - minX, 2.0 * (maxY - minY));
    }
}

// Records laid out again on several threads at once (CoordGen's calls take
// turns) come out as clear as on one.
TEST(LayoutChoice, LayoutsOnSeveralThreads)
{
    const char* cases[] = {
        "O=C1C2=C(C(=O)c3ccccc31)C1c3ccccc3C2c2ccccc21",
        "CC1CCC2C(C)C(=O)OC3OC4(C)CCC1C32OO4",
        "C1CCCC/C=C/CCCC1",
        "CC12CCC(CC1)C(C)(C)NC(=N)S2",
    };
    std::vector<double> closest(4 * std::size(cases), 0.0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < closest.size(); ++i)
        threads.emplace_back([&closest, &cases, i] {
            auto c = Compound::fromSmiles(cases[i % std::size(cases)]);
            closest[i] = closestShownPair(*c);
        });
    for (std::thread& t : threads)
        t.join();
    for (std::size_t i = 0; i < closest.size(); ++i)
        EXPECT_GE(closest[i], 0.5) << cases[i % std::size(cases)];
}
