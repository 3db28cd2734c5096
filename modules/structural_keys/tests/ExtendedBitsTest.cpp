// The extended bits 166 to 319: element counts, ring atoms per ring size,
// ring memberships and complexity against their thresholds.

#include "ExtendedBits.h"
#include "KeyTestSupport.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/CalculationFailedException.h>
#include <Talvo/PropertyManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct BitCase
{
    const char* name; // record name in keys.smi
    std::vector<unsigned> set; // positions, counting from 0
    std::vector<unsigned> unset;
};

std::ostream& operator<<(std::ostream& out, const BitCase& c)
{
    return out << c.name;
}

const std::vector<BitCase> Cases = {
    // H >= 3, 6; C >= 3, 6; one six-ring (6 / 6); ring flags T = 6 >= 3, 5.
    {"benzene", {166, 167, 173, 174, 296, 304, 305}, {168, 175, 297, 306}},
    // Ten atoms in six-rings: 10 / 6 = 1; T = 10 >= 3, 5, 7, 9, not 11.
    {"naphthalene", {296, 304, 305, 306, 307}, {297, 308}},
    // Two hydrogens stay below 3; one O.
    {"water", {192}, {166, 193}},
    // Three N: >= 1, 2, not 4.
    {"triazane", {186, 187}, {188}},
    {"cyclopropane", {287}, {288}},
    {"two_cyclopropanes", {287, 288}, {}},
    {"cyclobutane", {289}, {290}},
    {"cyclopentane", {291}, {292}},
    {"cycloheptane", {301}, {302, 296}},
    // The element table: first position of an element and its last one.
    {"boron", {182}, {183}},
    {"fluorine", {198}, {199}},
    {"silane", {206}, {207}},
    {"phosphine", {213}, {214}},
    {"methanethiol", {218}, {219}},
    {"hydrogen_chloride", {223}, {224}},
    {"potassium", {228}, {}},
    {"bromine", {244}, {245}},
    {"iodine", {264}, {265}},
    {"caesium", {268}, {}},
    {"hafnium", {270}, {}},
    {"uranium", {286}, {}},
    {"sodium", {203}, {}},
    {"calcium", {229}, {}},
    {"iron", {235}, {}},
    {"stannane", {261}, {}},
};

class ExtendedTable : public ::testing::TestWithParam<BitCase>
{ };

TEST_P(ExtendedTable, SetsAndLeavesItsPositions)
{
    const BitCase& c = GetParam();
    auto compound = KeyTest::smiles().get(c.name);
    const std::string bits = KeyTest::keysOf(*compound, "Extended");
    ASSERT_EQ(bits.size(), 320u);
    for (unsigned p : c.set)
        EXPECT_EQ(bits[p], '1') << "position " << p << " must be set";
    for (unsigned p : c.unset)
        EXPECT_EQ(bits[p], '0') << "position " << p << " must not be set";
}

INSTANTIATE_TEST_SUITE_P(Molecules, ExtendedTable, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<BitCase>& info) { return std::string(info.param.name); });

TEST(ExtendedBits, ElementTableHas66ElementsAnd107Positions)
{
    unsigned elements = 0, positions = 0;
    for (unsigned z = 0; z <= 118; ++z) {
        const unsigned n = Talvo::ExtendedBits::elementPositions(z);
        elements += n > 0;
        positions += n;
    }
    EXPECT_EQ(elements, 66u);
    EXPECT_EQ(positions, 107u);
    EXPECT_EQ(Talvo::ExtendedBits::elementPositions(14), 7u);
    for (unsigned z : {1u, 2u, 6u, 10u, 18u, 36u, 54u, 57u, 71u, 86u, 89u, 91u, 93u}) {
        EXPECT_EQ(Talvo::ExtendedBits::elementPositions(z), 0u) << z;
    }
}

// An atom whose atomic number the library does not know ends in a clean
// calculation failure or in keys without any element position; never in a
// read past the element counts.
TEST(ExtendedBits, AtomicNumbersBeyondTheKnownElementsAreSkipped)
{
    const int beyond = static_cast<int>(Talvo::Element::nKnownElement()) + 1;
    for (int z : {beyond, beyond + 1000, -1}) {
        Talvo::Compound compound;
        Talvo::Atom& odd = compound.addAtom(Talvo::Element(z));
        Talvo::Atom& carbon = compound.addAtom(Talvo::CARBON);
        compound.addSigmaSys(odd, carbon, 1);
        std::string bits;
        try {
            bits = KeyTest::keysOf(compound, "Extended");
        } catch (const Talvo::CalculationFailedException&) {
            continue;
        }
        ASSERT_EQ(bits.size(), 320u) << z;
        EXPECT_EQ(bits[2 - 1], '0') << z;
        EXPECT_EQ(bits[4 - 1], '0') << z;
        EXPECT_EQ(bits.substr(180, 107), std::string(107, '0')) << z;
    }
}

// The complexity, stored on the compound beforehand, against e^3 ... e^8.
TEST(ExtendedBits, ComplexityThresholdsArePowersOfE)
{
    const Talvo::PropertyKey complexity =
        Talvo::PropertyManager::instance().getCalculablePropertyKey("M_COMPLEXITY", "", "");
    struct
    {
        double value;
        const char* positions314to319;
    } cases[] = {
        {20.0, "000000"},
        {21.0, "100000"},
        {std::exp(4.0), "110000"},
        {403.0, "111000"},
        {3000.0, "111111"},
        {std::numeric_limits<double>::quiet_NaN(), "000000"},
    };
    for (const auto& c : cases) {
        auto compound = KeyTest::smiles().get("ethane");
        compound->setProperty(complexity, new NexaBase::ScalarAny<double>(c.value));
        const std::string bits = KeyTest::keysOf(*compound, "Extended");
        EXPECT_EQ(bits.substr(314), c.positions314to319) << c.value;
    }
}

} // namespace
