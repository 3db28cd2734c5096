#include "TestSupport.h"

#include <Talvo/Compound.h>

#include <NexaBase/Any.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <iterator>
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

} // namespace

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
