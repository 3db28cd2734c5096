/*
 * Checks CSRMLCompoundGenerator, which turns a CSRML subgraph passed as an untyped shared pointer
 * into a CompoundPrimitive of indexed atoms and bonds with 2D positions, a name and an error text.
 * The helper run wraps each call, Builder puts atoms and bonds into one structure of a fresh
 * subgraph, and length measures a drawn bond between the primitive's atoms. The tests cover the
 * element and bond code tables, how file positions are centred and scaled, which bonds are
 * dropped, and which inputs give an error text instead of atoms.
 */
#include "components/CSRMLCompoundGenerator.h"
#include "KivTestSupport.h"

#include <CSRML/Annotation.h>
#include <CSRML/AnnotationEntity.h>
#include <CSRML/Atom.h>
#include <CSRML/Bond.h>
#include <CSRML/Structure.h>
#include <CSRML/Subgraph.h>
#include <Graphics/CompoundPrimitive.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Graphics::CSRMLCompoundGenerator;

// generate takes and returns untyped shared pointers; the dynamic cast gives an empty pointer when
// the result is not a CompoundPrimitive, which the tests check with ASSERT_TRUE where it matters.
boost::shared_ptr<Graphics::CompoundPrimitive> run(const boost::shared_ptr<CSRML::Subgraph>& s)
{
    CSRMLCompoundGenerator generator;
    return boost::dynamic_pointer_cast<Graphics::CompoundPrimitive>(
        generator.generate(boost::static_pointer_cast<void>(s)));
}

// Builds one subgraph with id "g" and nick "Nick", and the nick becomes the primitive's name; it
// holds one structure without annotations, and done should be called once, after the last atom and
// bond.
struct Builder
{
    Builder() : subgraph(boost::make_shared<CSRML::Subgraph>("g", "Nick")), structure("st") { }
    Builder& atom(const std::string& id, const std::string& element, double x, double y)
    {
        structure.addAtom(CSRML::Atom(id, element, x, y));
        return *this;
    }
    // refs are atom ids as written in the file; the default type "single" maps to bond code 0.
    Builder& bond(const std::string& id, std::vector<std::string> refs, std::string type = "single")
    {
        structure.addBond(CSRML::Bond(id, type, std::move(refs)));
        return *this;
    }
    boost::shared_ptr<CSRML::Subgraph> done()
    {
        subgraph->addStructure(structure);
        return subgraph;
    }
    boost::shared_ptr<CSRML::Subgraph> subgraph;
    CSRML::Structure structure;
};

// Distance in the plane between the two atoms that bond b joins, found through the bond's first
// and second atom indexes.
double length(const Graphics::CompoundPrimitive& p, unsigned b)
{
    const auto& a = p.atoms[p.bonds[b].first].position;
    const auto& c = p.atoms[p.bonds[b].second].position;
    return std::hypot(a[0] - c[0], a[1] - c[1]);
}

} // namespace

TEST(CSRMLGenerator, ElementAndBondCodes)
{
    // Element symbols are matched case by case: "cl" and the unknown "Qx" both give 0, while "Cl"
    // and "C" give their atomic numbers.
    const std::vector<std::pair<std::string, int>> elements = {{"QRY", 1063}, {"A", 1065},
        {"L", 1076}, {"Q", 1081}, {"X", 1088}, {"Z", 1090}, {"Cl", 17}, {"C", 6}, {"Qx", 0},
        {"cl", 0}};
    for (const auto& e : elements)
        EXPECT_EQ(CSRMLCompoundGenerator::elementCode(e.first), e.second) << e.first;
    // Bond types are matched case by case too; "single", "Double" and the unlisted "aromatic" all
    // give 0.
    const std::vector<std::pair<std::string, int>> bonds = {{"double", 1}, {"triple", 4},
        {"query", 12}, {"any", 11}, {"single", 0}, {"Double", 0}, {"aromatic", 0}};
    for (const auto& b : bonds)
        EXPECT_EQ(CSRMLCompoundGenerator::bondCode(b.first), b.second) << b.first;
}

TEST(CSRMLGenerator, FilePositionsAreScaledToTheMeanHeavyBondAndCentred)
{
    // Atoms between (2, 2) and (6, 2): the box reaches the origin, so the
    // centre is (3, 1); heavy bonds of length 2 set the scale, the
    // hydrogen's long bond does not.
    auto s = Builder()
                 .atom("a1", "C", 2, 2)
                 .atom("a2", "O", 4, 2)
                 .atom("a3", "C", 6, 2)
                 .atom("h", "H", 6, 6)
                 .bond("b1", {"a1", "a2"}, "double")
                 .bond("b2", {"a2", "a3"})
                 .bond("b3", {"a3", "h"})
                 .done();
    auto p = run(s);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text, "");
    EXPECT_EQ(p->name, "Nick");
    ASSERT_EQ(p->atoms.size(), 4u);
    ASSERT_EQ(p->bonds.size(), 3u);
    // The expectations centre on (3, 3), the middle of the box from the origin to (6, 6) that
    // includes the hydrogen, and divide by 2: a1 at (2, 2) lands at (-0.5, -0.5) and h's y at (6 -
    // 3) / 2 = 1.5.
    EXPECT_DOUBLE_EQ(p->atoms[0].position[0], (2 - 3) / 2.0);
    EXPECT_DOUBLE_EQ(p->atoms[0].position[1], (2 - 3) / 2.0);
    EXPECT_DOUBLE_EQ(p->atoms[3].position[1], (6 - 3) / 2.0);
    // b1 has file length 2, the mean of the heavy bonds b1 and b2; the hydrogen bond of length 4
    // leaves the divisor alone, so b1 comes out at exactly 1.
    EXPECT_DOUBLE_EQ(length(*p, 0), 1.0);
    EXPECT_EQ(p->atoms[1].element, 8);
    EXPECT_EQ(p->atoms[1].text, "a2");
    EXPECT_EQ(p->bonds[0].type, 1);
    EXPECT_EQ(p->bonds[0].text, "b1");
    // Each atom, bond and the primitive itself carry a pointer back to its CSRML source object,
    // fetched by a type-name key; the subgraph pointer equals the one passed in.
    EXPECT_EQ(p->atoms[2].value<const CSRML::Atom*>("const CSRML::Atom*")->getId(), "a3");
    EXPECT_EQ(p->bonds[1].value<const CSRML::Bond*>("const CSRML::Bond*")->getId(), "b2");
    EXPECT_EQ(p->value<const CSRML::Subgraph*>("const CSRML::Subgraph*"), s.get());
}

TEST(CSRMLGenerator, PositionRules)
{
    // One carbon at the origin keeps the file's positions and its bond counts.
    auto one =
        run(Builder().atom("a1", "C", 0, 0).atom("a2", "C", 4, 0).bond("b", {"a1", "a2"}).done());
    // Bond length 4 becomes 1; the box from (0, 0) to (4, 0) is centred on (2, 0), so a2 lands at
    // (4 - 2) / 4 = 0.5.
    EXPECT_DOUBLE_EQ(length(*one, 0), 1.0);
    EXPECT_DOUBLE_EQ(one->atoms[1].position[0], 0.5);
    // A hydrogen at the origin keeps it, but its bond is not measured.
    auto h = run(Builder()
                     .atom("a1", "C", 2, 0)
                     .atom("a2", "C", 4, 0)
                     .atom("h", "H", 0, 0)
                     .bond("b1", {"a1", "a2"})
                     .bond("b2", {"a1", "h"})
                     .done());
    // Only the carbon bond of length 2 sets the divisor; with centre (2, 0) the hydrogen at the
    // origin lands at (0 - 2) / 2 = -1.
    EXPECT_DOUBLE_EQ(length(*h, 0), 1.0);
    EXPECT_DOUBLE_EQ(h->atoms[2].position[0], -1.0);
    // Only hydrogen bonds: they set the scale; no bond at all: no scaling.
    auto hh =
        run(Builder().atom("h1", "H", 1, 1).atom("h2", "H", 1, 4).bond("b", {"h1", "h2"}).done());
    // Two hydrogens 3 apart: with no heavy bond, the hydrogen bond gives the divisor 3.
    EXPECT_DOUBLE_EQ(length(*hh, 0), 1.0);
    auto lone = run(Builder().atom("a1", "C", 3, 5).done());
    // A lone atom without bonds is only centred: the box from the origin to (3, 5) has centre
    // (1.5, 2.5), which is also where the atom lands.
    EXPECT_DOUBLE_EQ(lone->atoms[0].position[0], 1.5);
    EXPECT_DOUBLE_EQ(lone->atoms[0].position[1], 2.5);
    // Two atoms at the origin: positions are computed, atoms kept apart.
    auto calc = run(Builder()
                        .atom("a1", "C", 0, 0)
                        .atom("a2", "N", 0, 0)
                        .atom("a3", "C", 0, 0)
                        .bond("b1", {"a1", "a2"})
                        .bond("b2", {"a2", "a3"})
                        .done());
    // Computed positions leave the error text empty; the bond is only near 1, and a1 and a3, both
    // bonded to a2, must end more than half a bond apart.
    ASSERT_EQ(calc->text, "");
    ASSERT_EQ(calc->atoms.size(), 3u);
    EXPECT_NEAR(length(*calc, 0), 1.0, 1e-6);
    EXPECT_GT(std::hypot(calc->atoms[0].position[0] - calc->atoms[2].position[0],
                  calc->atoms[0].position[1] - calc->atoms[2].position[1]),
        0.5);
}

TEST(CSRMLGenerator, BrokenBondsAreSkipped)
{
    // Too few references, a reference to no atom, a self-bond: none is
    // drawn, and computed positions still come out.
    auto p = run(Builder()
                     .atom("a1", "C", 0, 0)
                     .atom("a2", "C", 0, 0)
                     .bond("b1", {"a1"})
                     .bond("b2", {"a1", "nowhere"})
                     .bond("b3", {"a2", "a2"})
                     .bond("b4", {"a1", "a2"})
                     .bond("b5", {"a2", "a1"})
                     .done());
    EXPECT_EQ(p->text, "");
    // Only b4 and b5 are kept, in file order, although they join the same two atoms in opposite
    // directions; bond indexes in the primitive count kept bonds only.
    ASSERT_EQ(p->bonds.size(), 2u);
    EXPECT_EQ(p->bonds[0].text, "b4");
    EXPECT_EQ(p->bonds[1].text, "b5");
    EXPECT_NEAR(length(*p, 0), 1.0, 1e-6);
}

TEST(CSRMLGenerator, ErrorTexts)
{
    CSRMLCompoundGenerator generator;
    // An empty pointer still yields a primitive, one that carries an error text.
    EXPECT_EQ(generator.generate(boost::shared_ptr<void>())->text, "Invalid CSRML Compound");

    // Structures annotated with another feature contribute nothing.
    CSRML::AnnotationEntity other("E", "somethingElse");
    CSRML::AnnotationEntity match("M", "substructureMatch");
    auto s = boost::make_shared<CSRML::Subgraph>("g", "Only other");
    CSRML::Structure st("st");
    st.addAnnotation(CSRML::Annotation(&other, false));
    st.addAtom(CSRML::Atom("a1", "C", 1, 1));
    s->addStructure(st);
    // The only structure is annotated with a feature other than substructureMatch, so no atom is
    // made and the error text is set, while the name still comes from the nick.
    auto p = run(s);
    EXPECT_EQ(p->text, "Could not generate coordinates");
    EXPECT_TRUE(p->atoms.empty());
    EXPECT_EQ(p->name, "Only other");

    CSRML::Structure counted("st2");
    counted.addAnnotation(CSRML::Annotation(&match, false));
    counted.addAtom(CSRML::Atom("b1", "N", 2, 2));
    s->addStructure(counted);
    p = run(s);
    // Once a structure annotated with substructureMatch is added, only its atom appears;
    // unannotated structures, as Builder makes them, contribute as well.
    EXPECT_EQ(p->text, "");
    ASSERT_EQ(p->atoms.size(), 1u);
    EXPECT_EQ(p->atoms[0].text, "b1");

    // A subgraph with no structure at all gives the same coordinate error.
    EXPECT_EQ(run(boost::make_shared<CSRML::Subgraph>("e", "Empty"))->text,
        "Could not generate coordinates");
}
