// Rings found one ring system at a time are the rings RDKit finds in the
// whole molecule, and the ring systems and their rings are counted right.

#include "Perception/RingPerception.h"
#include "RingRecords.h"
#include "Perception/RingSystems.h"

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Talvo;

namespace {

std::unique_ptr<RDKit::RWMol> fromGraph(const RingRecords::Graph& g)
{
    auto mol = std::make_unique<RDKit::RWMol>();
    for (std::size_t i = 0; i < g.atoms; ++i)
        mol->addAtom(new RDKit::Atom(6), true, true);
    for (const auto& b : g.bonds)
        mol->addBond(unsigned(b.first), unsigned(b.second), RDKit::Bond::SINGLE);
    return mol;
}

// Each ring as its sorted atoms, the rings sorted; the ring sizes sorted;
// whether each atom and bond is on a ring.
struct Rings
{
    std::vector<std::vector<int>> atoms;
    std::vector<std::size_t> sizes;
    std::vector<bool> atomOnRing, bondOnRing;
};

Rings rings(const RDKit::ROMol& mol)
{
    const RDKit::RingInfo* info = mol.getRingInfo();
    Rings r;
    for (std::vector<int> ring : info->atomRings()) {
        std::sort(ring.begin(), ring.end());
        r.atoms.push_back(ring);
        r.sizes.push_back(ring.size());
    }
    std::sort(r.atoms.begin(), r.atoms.end());
    std::sort(r.sizes.begin(), r.sizes.end());
    for (unsigned i = 0; i < mol.getNumAtoms(); ++i)
        r.atomOnRing.push_back(info->numAtomRings(i) > 0);
    for (unsigned i = 0; i < mol.getNumBonds(); ++i)
        r.bondOnRing.push_back(info->numBondRings(i) > 0);
    return r;
}

// Each bond ring follows its atom ring: bond k joins atoms k and k + 1.
bool bondsFollowAtoms(const RDKit::ROMol& mol)
{
    const RDKit::RingInfo* info = mol.getRingInfo();
    for (std::size_t r = 0; r < info->numRings(); ++r) {
        const std::vector<int>& a = info->atomRings()[r];
        const std::vector<int>& b = info->bondRings()[r];
        if (a.size() != b.size())
            return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (mol.getBondBetweenAtoms(unsigned(a[k]), unsigned(a[(k + 1) % a.size()]))
                    ->getIdx() != unsigned(b[k]))
                return false;
    }
    return true;
}

} // namespace

TEST(RingPerception, FindsTheRingsOfTheWholeMoleculeOneSystemAtATime)
{
    const struct
    {
        const char* name;
        std::unique_ptr<RDKit::RWMol> (*make)();
        bool cheap;
        // Whether the smallest set of smallest rings is unique: in bridged
        // systems and lattices RDKit's choice among rings of one size
        // depends on the rest of the molecule.
        bool unique;
    } cases[] = {
        {"benzene chain",
            [] {
                return std::unique_ptr<RDKit::RWMol>(
                    RDKit::SmilesToMol(RingRecords::ringChain(210, true), 0, false));
            },
            false, true},
        {"cyclohexane chain",
            [] {
                return std::unique_ptr<RDKit::RWMol>(
                    RDKit::SmilesToMol(RingRecords::ringChain(210, false), 0, false));
            },
            false, true},
        // Fused, bridged and spiro systems, each twice, among chains, and a
        // zero-order bond that closes no ring.
        {"mixed systems",
            [] {
                std::string s;
                for (int i = 0; i < 50; ++i)
                    s += "C1CC2(CC1)CCC1CC3CC1C3C2CCc1ccc2ccccc2c1CC";
                return std::unique_ptr<RDKit::RWMol>(RDKit::SmilesToMol(s + "C~C", 0, false));
            },
            false, false},
        {"diamond clusters", [] { return fromGraph(RingRecords::diamondClusters(4, 3)); }, false,
            false},
        {"drug-like",
            [] {
                return std::unique_ptr<RDKit::RWMol>(
                    RDKit::SmilesToMol("CC(=O)Oc1ccccc1C(=O)O.C1CC2CCC1CC2", 0, false));
            },
            true, true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<RDKit::RWMol> mol = c.make();
        ASSERT_TRUE(mol) << c.name;
        mol->updatePropertyCache(false);
        EXPECT_EQ(RingPerception::wholeIsCheap(*mol), c.cheap) << c.name;
        RDKit::RWMol whole(*mol);
        RDKit::MolOps::findSSSR(whole);
        RingPerception::findRings(*mol);
        const Rings found = rings(*mol), expected = rings(whole);
        EXPECT_EQ(found.sizes, expected.sizes) << c.name;
        EXPECT_EQ(found.atomOnRing, expected.atomOnRing) << c.name;
        EXPECT_EQ(found.bondOnRing, expected.bondOnRing) << c.name;
        if (c.unique) {
            EXPECT_EQ(found.atoms, expected.atoms) << c.name;
        }
        EXPECT_TRUE(bondsFollowAtoms(*mol)) << c.name;
        if (c.cheap) {
            EXPECT_EQ(mol->getRingInfo()->atomRings(), whole.getRingInfo()->atomRings()) << c.name;
        }
    }
}

TEST(RingSystems, CountsTheAtomsAndRingsOfEachSystem)
{
    typedef std::vector<RingSystems::Edge> Edges;
    const struct
    {
        const char* graph;
        std::size_t nodes;
        Edges edges;
        std::vector<std::size_t> atoms, rings, ofEdge;
    } cases[] = {
        {"a chain", 3, {{0, 1}, {1, 2}}, {}, {}, {RingSystems::None, RingSystems::None}},
        // Two triangles joined by a bridge, numbered by their first atom.
        {"two rings joined", 7, {{4, 5}, {5, 6}, {6, 4}, {0, 1}, {1, 2}, {2, 0}, {2, 4}}, {3, 3},
            {1, 1}, {1, 1, 1, 0, 0, 0, RingSystems::None}},
        // Rings sharing an atom make one system of two rings.
        {"spiro", 5, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}}, {5}, {2},
            {0, 0, 0, 0, 0, 0}},
        {"two bonds between the same atoms", 2, {{0, 1}, {1, 0}}, {2}, {1}, {0, 0}},
    };
    for (const auto& c : cases) {
        const RingSystems::Systems s = RingSystems::find(c.nodes, c.edges);
        EXPECT_EQ(s.nodes, c.atoms) << c.graph;
        EXPECT_EQ(s.rings, c.rings) << c.graph;
        EXPECT_EQ(s.ofEdge, c.ofEdge) << c.graph;
    }
}
