/*
 * Checks that a Compound exposes perceived and stored properties through keyed lookups, both for
 * records read from the molecules.sdf fixture and for compounds parsed from SMILES or built by
 * hand. A parametrized suite reads the file once into a shared Source and compares each record
 * with the Molecules row of the same index. The other tests cover Kekulé bond orders, ring-size
 * flags, isotopes, charges that can be written in place, and radicals. They also check that copies
 * are deep and that the atoms and bonds of a copy resolve everything through the copy. The
 * remaining checks cover positions, complexity, error types and iterators.
 */
#include "TestSupport.h"

#include <Talvo/Compound.h>
#include <Talvo/Group.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/Source.h>

#include <NexaBase/ExceptionBase.h>
#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Talvo;

namespace {

// The records of molecules.sdf, each read with its hydrogens made explicit.
struct Expected
{
    const char* name;
    unsigned atoms; // hydrogens included
    unsigned heavy;
    unsigned rings; // size of "M_G_SSSR"
    unsigned fragments;
    unsigned aromatic; // aromatic atoms
    int minRing; // "A_RINGSIZE" of atom 0
    int nRing0; // "A_NRING" of atom 0
};

// Row i must describe record i of molecules.sdf, because the test uses the parameter both as the
// table index and as the record's URId.
const Expected Molecules[] = {
    {"benzene", 12, 6, 1, 1, 6, 6, 1},
    {"pyridine", 11, 6, 1, 1, 6, 6, 1},
    {"naphthalene", 18, 10, 2, 1, 10, 6, 1},
    {"sodium chloride", 2, 2, 0, 2, 0, 0, 0},
    {"methane-13C", 5, 1, 0, 1, 0, 0, 0},
    {"dimethyl sulfoxide", 10, 4, 0, 1, 0, 0, 0},
    {"cyclopropane", 9, 3, 1, 1, 0, 3, 1},
    {"cyclododecane", 36, 12, 1, 1, 0, 12, 1},
};

class MoleculeTable : public ::testing::TestWithParam<unsigned>
{
protected:
    static void SetUpTestSuite()
    {
        // The Source is built once and shared by all parameter instances. A failed append stops
        // the setup, so each instance then sees a Source without the record.
        source = new Source();
        ASSERT_TRUE(source->append(fixture("molecules.sdf")));
    }
    static void TearDownTestSuite() { delete source; }
    static Source* source;
};
// Stays null until SetUpTestSuite runs.
Source* MoleculeTable::source = nullptr;

TEST_P(MoleculeTable, PropertiesHold)
{
    const Expected& e = Molecules[GetParam()];
    // The parameter doubles as URId, so the file's record order must match the table's row order.
    Source::Ref ref = source->getRefByURId(GetParam());
    ASSERT_TRUE(ref.valid()) << e.name;
    Compound& c = *ref.compound();

    EXPECT_EQ(c.searchProperty(key("M_NAME"), true)->toString(""), e.name);
    EXPECT_EQ(c.nAtom(), e.atoms) << e.name;
    EXPECT_EQ(c.getGroups(key("M_G_SSSR"))->size(), e.rings) << e.name;
    EXPECT_EQ(c.getGroups(key("M_G_FRAGMENTS"))->size(), e.fragments) << e.name;

    // Each bond is counted once from each end, so neighbourTotal must be twice the bond count. For
    // benzene with hydrogens, 6 ring bonds and 6 C-H bonds give 24.
    unsigned heavy = 0, aromatic = 0, neighbourTotal = 0;
    for (Atom* a : c.atoms()) {
        EXPECT_EQ(&c.getAtomByIndex(a->index()), a);
        // Hydrogens come after the file's own atoms.
        if (a->element() != HYDROGEN) {
            // The file's heavy atoms come first. For benzene, heavy is 6, so carbons sit at
            // indices 0 to 5 and hydrogens at 6 to 11.
            EXPECT_LT(a->index(), e.heavy) << e.name;
            ++heavy;
        }
        // The bool adds as 0 or 1, so this counts the aromatic atoms.
        aromatic += boolProp(*a, "A_AROMATIC");
        Group* n = a->getGroup(key("A_G_NEIGHBORS"));
        EXPECT_EQ(n->nAtom(), a->nNeighbor());
        neighbourTotal += n->nAtom();
        for (Atom* b : *n)
            EXPECT_TRUE(a->hasBondWith(*b));
    }
    EXPECT_EQ(heavy, e.heavy) << e.name;
    EXPECT_EQ(aromatic, e.aromatic) << e.name;
    EXPECT_EQ(neighbourTotal, 2 * c.nSigmaSys()) << e.name;
    // Rows with no ring expect 0 for both ring values of atom 0, as for sodium chloride.
    EXPECT_EQ(intProp(c.getAtomByIndex(0), "A_RINGSIZE"), e.minRing) << e.name;
    EXPECT_EQ(intProp(c.getAtomByIndex(0), "A_NRING"), e.nRing0) << e.name;

    for (SigmaSys* b : c.bonds()) {
        int order = intProp(*b, "B_BOORD");
        EXPECT_GE(order, 1);
        EXPECT_LE(order, 3);
        // A hydrogen is never in a ring.
        if (b->firstAtom().element() == HYDROGEN || b->secondAtom().element() == HYDROGEN) {
            EXPECT_FALSE(boolProp(*b, "B_RING"));
        }
    }
}

// Range excludes its end, so 0 to 7 covers the eight rows. A new row needs this bound raised.
INSTANTIATE_TEST_SUITE_P(Molecules, MoleculeTable, ::testing::Range(0u, 8u));

std::unique_ptr<Compound> smiles(const char* s)
{
    return Compound::fromSmiles(s);
}

TEST(CompoundProperties, AromaticBondsKeepTheirKekuleOrder)
{
    auto c = smiles("c1ccccc1");
    // The sum separates integer Kekulé orders from a single shared order given to every aromatic
    // bond.
    int sum = 0;
    for (SigmaSys* b : c->bonds())
        if (boolProp(*b, "B_AROMATIC")) {
            sum += intProp(*b, "B_BOORD");
            EXPECT_TRUE(boolProp(*b, "B_RING"));
        }
    EXPECT_EQ(sum, 9); // three single, three double
}

TEST(CompoundProperties, RingSizeFlags)
{
    // Atoms 0, 1 and 2 close the three-ring. Atom 3 opens the five-ring made of atoms 3 to 7, so
    // atom 4 lies only in the five-ring and bond 2-3 joins the rings.
    auto c = smiles("C1CC1C1CCCC1"); // a three-ring beside a five-ring
    Atom& a3 = c->getAtomByIndex(0);
    Atom& a5 = c->getAtomByIndex(4);
    EXPECT_TRUE(boolProp(a3, "A_IN3RING"));
    EXPECT_FALSE(boolProp(a3, "A_IN5RING"));
    EXPECT_TRUE(boolProp(a5, "A_IN5RING"));
    for (const char* p : {"A_IN4RING", "A_IN6RING", "A_IN7RING"})
        EXPECT_FALSE(boolProp(a5, p)) << p;
    auto seven = smiles("C1CCCCCC1");
    EXPECT_TRUE(boolProp(seven->getAtomByIndex(0), "A_IN7RING"));
    // The chain bond between the rings is no ring bond.
    EXPECT_FALSE(boolProp(c->getAtomByIndex(2).getBondWith(c->getAtomByIndex(3)), "B_RING"));
}

TEST(CompoundProperties, IsotopePresentOnlyOnLabelledAtoms)
{
    auto c = smiles("[13CH3]C");
    // Fetches the key through PropertyManager directly instead of the key helper.
    PropertyKey iso = PropertyManager::instance().getReadPropertyKey("A_ISOTOPE");
    ASSERT_NE(c->getAtomByIndex(0).searchProperty(iso, true), nullptr);
    EXPECT_EQ(c->getAtomByIndex(0).searchProperty(iso, true)->toInt(), 13);
    // An absent property gives nullptr from searchProperty, while getProperty throws for the same
    // atom.
    EXPECT_EQ(c->getAtomByIndex(1).searchProperty(iso, true), nullptr);
    EXPECT_THROW(c->getAtomByIndex(1).getProperty(iso), NexaBase::ExceptionBase);
}

TEST(CompoundProperties, ChargesAreIntsWrittenInPlace)
{
    auto c = smiles("C[S+]([O-])C");
    Atom& s = c->getAtomByIndex(1);
    Atom& o = c->getAtomByIndex(2);
    // The pointer refers to the value the atom holds, so setInt below changes what later reads
    // return.
    NexaBase::Any* charge = s.getProperty(key("A_FORMALCHARGE"));
    ASSERT_NE(dynamic_cast<NexaBase::ScalarAny<int>*>(charge), nullptr);
    EXPECT_EQ(charge->toInt(), 1);
    EXPECT_EQ(intProp(o, "A_FORMALCHARGE"), -1);
    EXPECT_EQ(intProp(s.getBondWith(o), "B_BOORD"), 1);
    charge->setInt(0);
    EXPECT_EQ(intProp(s, "A_FORMALCHARGE"), 0);
}

TEST(CompoundProperties, CopyIsDeep)
{
    auto c = smiles("C[S+]([O-])C");
    const Compound& original = *c;
    // Reading fragments and the charge before copying means the copy must duplicate values already
    // present on the original rather than share them.
    original.getGroups(key("M_G_FRAGMENTS"));
    original.getAtomByIndex(1).getProperty(key("A_FORMALCHARGE"));
    Compound copy(original);
    copy.getAtomByIndex(1).getProperty(key("A_FORMALCHARGE"))->setInt(0);
    copy.getSigmaSysByIndex(1).getProperty(key("B_BOORD"))->setInt(2);
    // The original keeps +1 and order 1 after the copy's values were changed.
    EXPECT_EQ(intProp(original.getAtomByIndex(1), "A_FORMALCHARGE"), 1);
    EXPECT_EQ(intProp(original.getSigmaSysByIndex(1), "B_BOORD"), 1);
    EXPECT_EQ(copy.nAtom(), original.nAtom());
    // Stored groups of the copy name the copy's atoms.
    for (Atom* a : (*copy.getGroups(key("M_G_FRAGMENTS")))[0])
        EXPECT_EQ(a->owner(), &copy);
    Atom& a0 = copy.getAtomByIndex(0);
    EXPECT_EQ(a0.getBondWith(copy.getAtomByIndex(1)).owner(), &copy);
}

// Unpaired electrons of bracket atoms short of their hydrogens, as RDKit
// reads them; a copy keeps them.
TEST(CompoundProperties, RadicalElectronsAsReadAndCopied)
{
    auto ethyl = smiles("C[CH2]");
    auto carbene = smiles("[CH2]");
    // Atom 0 of C[CH2] gains its hydrogens, so it has no radical electron. The bracket carbon has
    // one bond and two written hydrogens, one short of four, which gives 1.
    EXPECT_EQ(ethyl->getAtomByIndex(0).radicalElectrons(), 0);
    EXPECT_EQ(ethyl->getAtomByIndex(1).radicalElectrons(), 1);
    // A lone [CH2] is two hydrogens short of four, which gives 2.
    EXPECT_EQ(carbene->getAtomByIndex(0).radicalElectrons(), 2);
    const Compound copy(*ethyl);
    EXPECT_EQ(copy.getAtomByIndex(1).radicalElectrons(), 1);
    // Atoms from index 2 on are hydrogens added to the copy's source, and they carry no radicals.
    for (unsigned i = 2; i < copy.nAtom(); ++i)
        EXPECT_EQ(copy.getAtomByIndex(i).radicalElectrons(), 0);
}

TEST(CompoundProperties, PositionsFromFileElseComputed)
{
    Source s;
    ASSERT_TRUE(s.append(fixture("molecules.sdf")));
    Compound& benzene = *s.getRefByURId(0).compound();
    NexaBase::Any* xy = benzene.getAtomByIndex(0).getProperty(key("A_XY"));
    ASSERT_EQ(xy->size(), 2u);
    // The fixture writes benzene's atom 0 at (1.5, 0), and the file's value is returned as is.
    EXPECT_DOUBLE_EQ((*xy)[0].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ((*xy)[1].toDouble(), 0.0);
    // The added hydrogens got positions of their own.
    NexaBase::Any* h = benzene.getAtomByIndex(6).getProperty(key("A_XY"));
    // A non-zero squared distance from the origin shows the hydrogen was not left at (0, 0).
    EXPECT_NE(
        (*h)[0].toDouble() * (*h)[0].toDouble() + (*h)[1].toDouble() * (*h)[1].toDouble(), 0.0);

    auto ethanol = smiles("CCO");
    std::map<std::pair<double, double>, int> seen;
    for (Atom* a : ethanol->atoms()) {
        NexaBase::Any* p = a->getProperty(key("A_XY"));
        // Atoms sharing a coordinate pair fall into one map entry, which would make the size below
        // smaller than the atom count.
        ++seen[{(*p)[0].toDouble(), (*p)[1].toDouble()}];
    }
    EXPECT_EQ(seen.size(), ethanol->nAtom()); // no two atoms on one spot
}

TEST(CompoundProperties, ComplexityIsBertzIndex)
{
    EXPECT_NEAR(smiles("c1ccccc1")->getProperty(key("M_COMPLEXITY"))->toDouble(), 71.96, 0.01);
    EXPECT_NEAR(smiles("CC(=O)Oc1ccccc1C(=O)O")->getProperty(key("M_COMPLEXITY"))->toDouble(),
        343.22, 0.01);
    // Large structures stay quick: only the nearest atoms decide an atom's class.
    EXPECT_GT(
        smiles(std::string(2000, 'C').c_str())->getProperty(key("M_COMPLEXITY"))->toDouble(), 0.0);
    // An empty compound gives 0.
    EXPECT_DOUBLE_EQ(Compound().getProperty(key("M_COMPLEXITY"))->toDouble(), 0.0);
    // Tests of callers set it directly.
    auto c = smiles("C");
    // A stored value replaces the computed one, as the read below shows.
    c->setProperty(key("M_COMPLEXITY"), new NexaBase::ScalarAny<double>(500.0));
    EXPECT_DOUBLE_EQ(c->getProperty(key("M_COMPLEXITY"))->toDouble(), 500.0);
}

TEST(CompoundProperties, HandBuiltCompoundsArePerceived)
{
    Compound c;
    Atom* ring[6];
    for (auto& a : ring)
        a = &c.addAtom(CARBON);
    for (int i = 0; i < 6; ++i)
        c.addSigmaSys(*ring[i], *ring[(i + 1) % 6], i % 2 ? 1 : 2);
    Atom& h = c.addAtom(HYDROGEN);
    c.addSigmaSys(*ring[0], h, 1);
    EXPECT_TRUE(boolProp(*ring[3], "A_AROMATIC"));
    EXPECT_EQ(intProp(*ring[3], "A_RINGSIZE"), 6);
    EXPECT_FALSE(boolProp(h, "A_AROMATIC"));
    EXPECT_EQ(c.getGroups(key("M_G_SSSR"))->size(), 1u);
    // A second bond between the same two atoms throws.
    EXPECT_THROW(c.addSigmaSys(*ring[0], *ring[1], 1), NexaBase::ExceptionBase);
    Compound other;
    // Bonding an atom of c to an atom of another compound throws.
    EXPECT_THROW(other.addSigmaSys(*ring[0], other.addAtom(CARBON), 1), NexaBase::ExceptionBase);
}

// The atoms and bonds of a copy fall back on the copy's values and have the
// copy perceive them, not the compound it was copied from.
TEST(CompoundProperties, PartsOfACopyAskTheCopy)
{
    Compound original;
    Atom* ring[6];
    for (auto& a : ring)
        a = &original.addAtom(CARBON);
    for (int i = 0; i < 6; ++i)
        original.addSigmaSys(*ring[i], *ring[(i + 1) % 6], i % 2 ? 1 : 2);
    original.setProperty(key("M_NAME"), new NexaBase::ScalarAny<std::string>("original"));
    Compound copy(original);
    copy.setProperty(key("M_NAME"), new NexaBase::ScalarAny<std::string>("copy"));
    // Perception on the copy's parts runs against the copy's own atoms and bonds.
    EXPECT_TRUE(boolProp(copy.getAtomByIndex(2), "A_AROMATIC"));
    EXPECT_TRUE(boolProp(copy.getSigmaSysByIndex(2), "B_RING"));
    // With true, the search falls back to the owning compound, which gives the copy's name rather
    // than "original".
    EXPECT_EQ(copy.getAtomByIndex(2).searchProperty(key("M_NAME"), true)->toString(""), "copy");
    EXPECT_EQ(copy.getSigmaSysByIndex(2).searchProperty(key("M_NAME"), true)->toString(""), "copy");
    // With false, there is no fallback, and the atom holds no name itself.
    EXPECT_EQ(copy.getAtomByIndex(2).searchProperty(key("M_NAME"), false), nullptr);
    // Only the copy was perceived, so the original's atom has no aromaticity stored.
    EXPECT_FALSE(ring[2]->hasProperty(key("A_AROMATIC")));
}

TEST(CompoundProperties, ErrorsAreNexaExceptions)
{
    auto c = smiles("CC");
    EXPECT_THROW(c->getProperty(key("NO_SUCH_PROPERTY")), NexaBase::ExceptionBase);
    EXPECT_THROW(c->getProperty(PropertyKey()), NexaBase::ExceptionBase);
    // CC with its hydrogens has 8 atoms, so index 99 is out of range.
    EXPECT_THROW(c->getAtomByIndex(99), NexaBase::ExceptionBase);
    // An atom has no bond with itself, so this throws.
    EXPECT_THROW(c->getAtomByIndex(0).getBondWith(c->getAtomByIndex(0)), NexaBase::ExceptionBase);
    EXPECT_THROW(c->getGroup(key("A_XY")), NexaBase::ExceptionBase); // not a group
    // Ring bond 1 is opened but never closed.
    EXPECT_THROW(Compound::fromSmiles("C1CC"), NexaBase::ExceptionBase);
    EXPECT_THROW(Compound::fromMolBlock("garbage"), NexaBase::RuntimeException);
    // The counts line declares 2 atoms and 1 bond, but the block lists none.
    EXPECT_THROW(Compound::fromMolBlock("t\n\n\n  2  1  0  0  0  0  0  0  0  0999 V2000\nM  END\n"),
        NexaBase::RuntimeException);
    EXPECT_THROW(Element::BySymbol("Xx"), NexaBase::ExceptionBase);
}

TEST(CompoundProperties, IteratorsWalkAtomsAndBonds)
{
    auto c = smiles("CO");
    // Both iterators are heap-allocated, and the caller deletes them.
    AtomIterator* it = c->beginAtom();
    AtomIterator* end = c->endAtom();
    unsigned n = 0;
    // The atom iterator is driven through operators, the bond iterator below through isEqual and
    // next.
    for (; *it != *end; ++*it)
        EXPECT_EQ((**it).index(), n++);
    delete it;
    delete end;
    EXPECT_EQ(n, c->nAtom());
    SigmaSysIterator* b = c->beginSigmaSys();
    SigmaSysIterator* bend = c->endSigmaSys();
    n = 0;
    for (; !b->isEqual(*bend); b->next())
        ++n;
    delete b;
    delete bend;
    EXPECT_EQ(n, c->nSigmaSys());
    EXPECT_EQ(Element::BySymbol("Cl").atomicNumber(), 17);
    // Counts every element from hydrogen up to atomic number 118.
    EXPECT_EQ(Element::nKnownElement(), 118u);
}

} // namespace
