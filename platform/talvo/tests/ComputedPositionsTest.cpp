#include "TestSupport.h"

#include <Talvo/Compound.h>
#include <Talvo/MetaCompound.h>
#include <Talvo/Modifier2.h>

#include <NexaBase/Any.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <utility>
#include <memory>
#include <string>
#include <vector>

using namespace Talvo;

namespace {

// Sine of the angle a-b-c away from a straight line (0 when collinear).
double bend(const Atom& a, const Atom& b, const Atom& c)
{
    XY p = xy(a), q = xy(b), r = xy(c);
    double ux = p.x - q.x, uy = p.y - q.y, vx = r.x - q.x, vy = r.y - q.y;
    return std::fabs(ux * vy - uy * vx) / (std::hypot(ux, uy) * std::hypot(vx, vy));
}

// The first n atoms of a compound and the bonds among them, built by hand:
// the structure as written, without the added hydrogens.
std::unique_ptr<Compound> givenAtoms(const Compound& c, unsigned n)
{
    auto s = std::make_unique<Compound>();
    for (unsigned i = 0; i < n; ++i) {
        const Atom& a = c.getAtomByIndex(i);
        Atom& b = s->addAtom(a.element());
        b.setFormalCharge(intProp(a, "A_FORMALCHARGE"));
        if (a.hasProperty(key("A_ISOTOPE")))
            b.setIsotope(intProp(a, "A_ISOTOPE"));
    }
    for (const SigmaSys* b : c.bonds())
        if (b->firstAtom().index() < n && b->secondAtom().index() < n)
            s->addSigmaSys(s->getAtomByIndex(b->firstAtom().index()),
                s->getAtomByIndex(b->secondAtom().index()), intProp(*b, "B_BOORD"));
    return s;
}

// Shared checks of a compound with computed positions whose first n atoms
// are the given ones: those are laid out as if the added hydrogens were not
// there, every added hydrogen sits at bond length from its atom, and no two
// atoms share a spot.
void expectSoundLayout(const Compound& c, unsigned n)
{
    auto given = givenAtoms(c, n);
    for (unsigned i = 0; i < n; ++i)
        for (unsigned j = i + 1; j < n; ++j)
            EXPECT_NEAR(distance(c.getAtomByIndex(i), c.getAtomByIndex(j)),
                distance(given->getAtomByIndex(i), given->getAtomByIndex(j)), 1e-6)
                << "atoms " << i << " and " << j;

    double bondLength = 1.5;
    if (n > 1 && given->nSigmaSys() > 0)
        bondLength = distance(given->bonds()[0]->firstAtom(), given->bonds()[0]->secondAtom());
    for (unsigned i = n; i < c.nAtom(); ++i) {
        const Atom& h = c.getAtomByIndex(i);
        ASSERT_EQ(h.element(), HYDROGEN);
        ASSERT_EQ(h.nNeighbor(), 1u);
        EXPECT_NEAR(distance(h, *h.neighbors()[0]), bondLength, 1e-6) << "hydrogen " << i;
    }
    for (unsigned i = 0; i < c.nAtom(); ++i)
        for (unsigned j = i + 1; j < c.nAtom(); ++j)
            EXPECT_GT(distance(c.getAtomByIndex(i), c.getAtomByIndex(j)), 0.25 * bondLength)
                << "atoms " << i << " and " << j << " on one spot";
}

} // namespace

TEST(ComputedPositions, SkeletonIsLaidOutWithoutAddedHydrogens)
{
    struct Case
    {
        const char* smiles;
        unsigned given; // atoms the text writes
    };
    const Case cases[] = {
        {"C#CCO", 4},
        {"CC", 2},
        {"c1ccccc1", 6},
        {"CC(C)(C)O", 5},
        {"C1CCCCC1", 6},
        {"CC(=O)O", 4},
        {"C", 1},
        {"O", 1},
        {"[NH4+]", 1},
        {"C=C", 2},
        {"c1ccc2ccccc2c1", 10},
        {"[2H]C([2H])(C)C", 5},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.smiles);
        auto c = Compound::fromSmiles(t.smiles);
        expectSoundLayout(*c, t.given);
    }
}

TEST(ComputedPositions, LinearGroupsStayStraight)
{
    auto c = Compound::fromSmiles("C#CCO");
    // A copy made before the positions are read lays out the same way.
    Compound copy(*c);
    for (const Compound* m : {c.get(), &copy}) {
        Atom& c0 = m->getAtomByIndex(0);
        Atom& c1 = m->getAtomByIndex(1);
        Atom& c2 = m->getAtomByIndex(2);
        EXPECT_LT(bend(c0, c1, c2), 0.01);
        // The hydrogen on the terminal carbon continues the line.
        ASSERT_EQ(c0.nNeighbor(), 2u);
        Atom& h = *c0.neighbors()[1];
        EXPECT_EQ(h.element(), HYDROGEN);
        EXPECT_LT(bend(h, c0, c1), 0.01);
    }
    // The nitrile carbon between a hydrogen-free nitrogen and an oxygen.
    auto cyanate = Compound::fromSmiles("OC#N");
    EXPECT_LT(
        bend(cyanate->getAtomByIndex(0), cyanate->getAtomByIndex(1), cyanate->getAtomByIndex(2)),
        0.01);
}

// Hydrogens a SMILES text writes as atoms are placed like added ones: the
// skeleton is the one laid out for the text without them, so that a CH2 is
// never drawn as a straight pass-through.
TEST(ComputedPositions, WrittenHydrogensDoNotShapeTheSkeleton)
{
    struct Case
    {
        const char* withH;
        const char* without;
    };
    const Case cases[] = {
        {"[H]N([H])C([H])([H])C(=O)O[H]", "NCC(=O)O"},
        {"[H]C([H])([H])C([H])([H])C([H])([H])[H]", "CCC"},
        {"[H]C([H])([H])C([H])([H])O[H]", "CCO"},
        {"[H]C([H])(C)O", "C(C)O"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.withH);
        auto c = Compound::fromSmiles(t.withH);
        auto plain = Compound::fromSmiles(t.without);
        std::vector<const Atom*> heavy;
        for (const Atom* a : c->atoms())
            if (a->element() != HYDROGEN)
                heavy.push_back(a);
        unsigned plainHeavy = 0;
        for (const Atom* a : plain->atoms())
            plainHeavy += a->element() != HYDROGEN;
        ASSERT_EQ(heavy.size(), plainHeavy);
        for (std::size_t i = 0; i < heavy.size(); ++i)
            for (std::size_t j = i + 1; j < heavy.size(); ++j)
                EXPECT_NEAR(distance(*heavy[i], *heavy[j]),
                    distance(
                        plain->getAtomByIndex(unsigned(i)), plain->getAtomByIndex(unsigned(j))),
                    1e-6)
                    << "atoms " << heavy[i]->index() << " and " << heavy[j]->index();
        // Every chain atom with two heavy neighbours is bent.
        for (const Atom* a : heavy) {
            std::vector<const Atom*> around;
            for (const Atom* n : a->neighbors())
                if (n->element() != HYDROGEN)
                    around.push_back(n);
            if (around.size() == 2) {
                EXPECT_GT(bend(*around[0], *a, *around[1]), 0.5) << "atom " << a->index();
            }
        }
        const double bondLength =
            distance(plain->bonds()[0]->firstAtom(), plain->bonds()[0]->secondAtom());
        for (const Atom* h : c->atoms()) {
            if (h->element() != HYDROGEN)
                continue;
            ASSERT_EQ(h->nNeighbor(), 1u);
            EXPECT_NEAR(distance(*h, *h->neighbors()[0]), bondLength, 1e-6);
            for (const Atom* o : c->atoms()) {
                if (o != h) {
                    EXPECT_GT(distance(*h, *o), 0.25 * bondLength) << "hydrogen " << h->index();
                }
            }
        }
    }
}

// Centres with two double bonds, or a triple and a single, and no lone pair
// are drawn straight, also where the depictor bends them to clear a crowded
// metal centre; the lone pair of sulfur dioxide keeps it bent.
TEST(ComputedPositions, LinearCentresAreStraight)
{
    struct Case
    {
        const char* smiles;
        unsigned centre, first, second;
        bool straight;
    };
    const Case cases[] = {
        {"CC(=O)C=[N+]=[N-]", 4, 3, 5, true},
        {"CC(=O)[CH-][N+]#N", 4, 3, 5, true},
        {"CN=[N+]=[N-]", 2, 1, 3, true},
        {"CC=C=CC", 2, 1, 3, true},
        {"CN=C=NC", 2, 1, 3, true},
        {"N#CS[Ni](SC#N)([N+]1=CC=CC=C1)([N+]1=CC=CC=C1)([N+]1=CC=CC=C1)[N+]1=CC=CC=C1", 1, 0, 2,
            true},
        {"N#CS[Ni](SC#N)([N+]1=CC=CC=C1)([N+]1=CC=CC=C1)([N+]1=CC=CC=C1)[N+]1=CC=CC=C1", 5, 4, 6,
            true},
        {"O=S=O", 1, 0, 2, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.smiles);
        auto c = Compound::fromSmiles(t.smiles);
        const double b = bend(
            c->getAtomByIndex(t.first), c->getAtomByIndex(t.centre), c->getAtomByIndex(t.second));
        if (t.straight) {
            EXPECT_LT(b, 1e-3);
        } else {
            EXPECT_GT(b, 0.5);
        }
    }
}

TEST(ComputedPositions, BondLengthsAreUniform)
{
    for (const char* smiles : {"CC", "c1ccccc1"}) {
        SCOPED_TRACE(smiles);
        auto c = Compound::fromSmiles(smiles);
        double first = distance(c->bonds()[0]->firstAtom(), c->bonds()[0]->secondAtom());
        EXPECT_GT(first, 0.5);
        for (const SigmaSys* b : c->bonds())
            EXPECT_NEAR(distance(b->firstAtom(), b->secondAtom()), first, 1e-3)
                << "bond " << b->index();
    }
}

TEST(ComputedPositions, MetaCompoundsWithHydrogensLikewise)
{
    // Propargyl alcohol from its heavy atoms.
    MetaCompound meta;
    meta.atoms = {MetaAtom(6), MetaAtom(6), MetaAtom(6), MetaAtom(8)};
    meta.bonds = {MetaBond(3, 0, 1), MetaBond(1, 1, 2), MetaBond(1, 2, 3)};
    std::unique_ptr<Compound> c(Modifier2::toCompound(meta, true));
    ASSERT_EQ(c->nAtom(), 8u);
    expectSoundLayout(*c, 4);
    EXPECT_LT(bend(c->getAtomByIndex(0), c->getAtomByIndex(1), c->getAtomByIndex(2)), 0.01);
}

TEST(ComputedPositions, FilePositionsAreKept)
{
    // Bent on purpose, with a hydrogen the file writes itself.
    const std::string block =
        "propargyl alcohol\n     test          2D\n\n"
        "  5  4  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    1.2500    0.2500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    2.5000    1.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    3.7500    0.5000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "   -1.0000   -0.1250    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "  1  2  3  0\n  2  3  1  0\n  3  4  1  0\n  1  5  1  0\nM  END\n";
    const XY expected[] = {{0.0, 0.0}, {1.25, 0.25}, {2.5, 1.0}, {3.75, 0.5}, {-1.0, -0.125}};
    auto c = Compound::fromMolBlock(block);
    ASSERT_EQ(c->nAtom(), 8u);
    for (unsigned i = 0; i < 5; ++i) {
        XY p = xy(c->getAtomByIndex(i));
        EXPECT_EQ(p.x, expected[i].x) << "atom " << i;
        EXPECT_EQ(p.y, expected[i].y) << "atom " << i;
    }
    for (unsigned i = 5; i < c->nAtom(); ++i) {
        XY p = xy(c->getAtomByIndex(i));
        EXPECT_TRUE(p.x != 0.0 || p.y != 0.0) << "hydrogen " << i;
    }
}

namespace {

struct FileAtom
{
    const char* symbol;
    double x, y, z;
};

struct FileRecord
{
    std::vector<FileAtom> atoms;
    std::vector<std::pair<int, int>> bonds; // 1-based, single bonds
};

std::string molBlock(const FileRecord& r)
{
    char line[128];
    std::string s = "test\n  test\n\n";
    std::snprintf(line, sizeof line, "%3zu%3zu  0  0  0  0  0  0  0  0999 V2000\n", r.atoms.size(),
        r.bonds.size());
    s += line;
    for (const FileAtom& a : r.atoms) {
        std::snprintf(line, sizeof line,
            "%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0\n", a.x, a.y, a.z,
            a.symbol);
        s += line;
    }
    for (const auto& b : r.bonds) {
        std::snprintf(line, sizeof line, "%3d%3d  1  0\n", b.first, b.second);
        s += line;
    }
    return s + "M  END\n";
}

// Two six-rings joined by a bond, the second ring written at the given
// offset from the first, every other atom of it at the given height.
FileRecord twoRings(double dx, double z)
{
    FileRecord r;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 6; ++i) {
            const double t = i * std::acos(-1.0) / 3.0;
            r.atoms.push_back(
                {"C", 1.5 * std::cos(t) + k * dx, 1.5 * std::sin(t), k * z * (i % 2)});
            r.bonds.push_back({k * 6 + i + 1, k * 6 + (i + 1) % 6 + 1});
        }
    r.bonds.push_back({1, 10});
    return r;
}

} // namespace

TEST(ComputedPositions, OnlyFlatLayoutsWithDistinctAtomsAreKept)
{
    struct Case
    {
        const char* what;
        FileRecord record;
        bool kept;
    };
    const Case cases[] = {
        {"flat, atoms apart", twoRings(4.5, 0.0), true},
        {"Z of noise", twoRings(4.5, 1e-5), true},
        {"3D", twoRings(4.5, 0.8), false},
        {"rings on top of each other", twoRings(0.0, 0.0), false},
        {"rings nearly on top of each other", twoRings(0.05, 0.0), false},
        {"3D with the file's hydrogens",
            {{{"C", 0, 0, 0}, {"O", 1.4, 0, 0.3}, {"H", -0.5, 0.9, 0.2}, {"H", -0.5, -0.9, 0.2},
                 {"H", -0.4, 0, -1.0}, {"H", 1.8, 0.8, 0.6}},
                {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}}},
            false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        const std::string block = molBlock(t.record);
        auto c = Compound::fromMolBlock(block);
        ASSERT_GE(c->nAtom(), t.record.atoms.size());
        if (t.kept) {
            for (unsigned i = 0; i < t.record.atoms.size(); ++i) {
                XY p = xy(c->getAtomByIndex(i));
                EXPECT_NEAR(p.x, t.record.atoms[i].x, 1e-4) << "atom " << i;
                EXPECT_NEAR(p.y, t.record.atoms[i].y, 1e-4) << "atom " << i;
            }
            continue;
        }
        // A computed layout: uniform bonds between heavy atoms, hydrogens at
        // bond length, no two atoms on one spot.
        double first = 0.0;
        for (const SigmaSys* b : c->bonds()) {
            const double d = distance(b->firstAtom(), b->secondAtom());
            if (first == 0.0)
                first = d;
            EXPECT_NEAR(d, first, 0.05 * first) << "bond " << b->index();
        }
        ASSERT_GT(first, 0.0);
        for (unsigned i = 0; i < c->nAtom(); ++i)
            for (unsigned j = i + 1; j < c->nAtom(); ++j)
                EXPECT_GT(distance(c->getAtomByIndex(i), c->getAtomByIndex(j)), 0.25 * first)
                    << "atoms " << i << " and " << j;
    }
}

TEST(ComputedPositions, LargeStructuresAreNotLaidOut)
{
    const unsigned bound = Compound::MaxLaidOutAtoms;
    auto atBound = Compound::fromSmiles(std::string(bound, 'C'));
    EXPECT_FALSE(atBound->layoutTooLarge());
    // Long chains (the build itself stays linear in the atom count).
    for (unsigned n : {bound + 1, 20000u}) {
        SCOPED_TRACE(n);
        auto c = Compound::fromSmiles(std::string(n, 'C'));
        ASSERT_EQ(c->nAtom(), 3 * n + 2);
        EXPECT_TRUE(c->layoutTooLarge());
        // Reading the positions anyway does not lay the structure out.
        xy(c->getAtomByIndex(0));
        EXPECT_TRUE(c->layoutTooLarge());
    }
    // A file layout of any size is used as it is.
    FileRecord chain;
    for (unsigned i = 0; i < 2 * bound; ++i) {
        chain.atoms.push_back({"C", 1.3 * i, (i % 2) * 0.75, 0.0});
        if (i)
            chain.bonds.push_back({int(i), int(i + 1)});
    }
    auto drawn = Compound::fromMolBlock(molBlock(chain));
    EXPECT_FALSE(drawn->layoutTooLarge());
    EXPECT_NEAR(xy(drawn->getAtomByIndex(7)).x, 1.3 * 7, 1e-4);
}
