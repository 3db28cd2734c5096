// The keys that small molecules must set and must not set. Hydrogens are
// atoms of the compounds read from the fixture and count as neighbours.

#include "KeyTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// One row of the key table: a fixture record and MDL key numbers counted from 1, unlike the
// 0-based positions of the extended-bit cases.
struct KeyCase
{
    const char* name; // record name in keys.smi
    // Keys that must read '1'; this is empty when a case only checks keys staying clear, as for
    // tert_butyl_radical.
    std::vector<unsigned> set;
    // Keys that must read '0'. A key may be set by one case and unset by another, which is what
    // pins it down.
    std::vector<unsigned> unset;
};

// Lets gtest print a failing parameter by its record name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.name;
}

// Cases come in contrasting pairs, such as propyne and acetonitrile, or ethylene_glycol and
// propanediol, where each sets the keys the other must leave, so a key that fires for the wrong
// structure fails. The dmso rows check that charged and neutral forms, in either atom order, give
// the same keys 40, 49, 60 and 73. two_methanes sets 166 while ethane, also two carbons, leaves
// it. Every record named here must exist in keys.smi, or get() throws.
const std::vector<KeyCase> Cases = {
    // Elements and atom properties.
    {"isotope_methane", {1, 112, 160}, {44, 141, 149}},
    {"rutherfordium", {2, 44}, {4}},
    {"lawrencium", {4, 44}, {2}},
    {"stannane", {3, 44}, {}},
    {"germane", {3}, {}},
    {"titanium", {5}, {7}},
    {"vanadium", {7}, {5}},
    {"lanthanum", {6}, {}},
    {"iron", {9}, {}},
    {"calcium", {10}, {}},
    {"copper", {12}, {}},
    {"boron", {18}, {}},
    {"silane", {20, 148}, {44}},
    {"iodine", {27, 31, 134}, {44}},
    {"sodium", {35}, {}},
    {"fluorine", {42, 31, 134}, {}},
    {"bromine", {46}, {}},
    {"phosphine", {29, 148}, {}},
    // Rings.
    {"oxetane", {8, 11, 57, 89, 137, 165}, {16, 22, 83, 96, 120, 126}},
    {"oxirane", {16, 22, 57}, {8, 11}},
    {"cyclopropane", {22}, {16}},
    {"cyclobutane", {11}, {8}},
    {"cyclopentane", {96}, {83}},
    {"cyclohexane", {150, 163, 165}, {19, 98, 144, 145, 155, 162}},
    {"cycloheptane", {19}, {101, 163}},
    {"cyclooctane", {101}, {19, 163}},
    {"bicycloheptane", {19, 105}, {}},
    {"benzene", {144, 150, 162, 163}, {19, 99, 125, 145}},
    {"naphthalene", {105, 125, 145}, {19}},
    {"octahydronaphthalene", {26, 105}, {}},
    {"cyclohexene", {99}, {26}},
    {"thiophene", {36, 162}, {59}},
    {"pyridine", {65, 78, 119, 121, 137, 158, 161}, {75, 120}},
    {"pyrrolidine", {75, 121}, {}},
    {"azetidine", {80}, {79}},
    {"piperidine", {98}, {120}},
    {"piperazine", {120}, {}},
    {"tetrahydrofuran", {83, 96}, {126}},
    {"cyclohexanol", {127}, {}},
    {"phenol", {113, 127, 143}, {}},
    {"aniline", {133, 135}, {}},
    {"toluene", {144}, {}},
    {"thioanisole", {59, 64}, {}},
    {"biphenyl", {62, 145}, {}},
    {"chlorobenzene", {87, 107}, {}},
    // Neighbours and bonds.
    {"dimethylhydroxylamine", {13, 24, 71, 94, 102}, {85}},
    {"dimethyl_disulfide", {14, 67, 88}, {36, 58}},
    {"carbonic_acid", {15, 123, 139, 154}, {23}},
    {"propyne", {17}, {41}},
    {"acetonitrile", {41}, {17}},
    {"dichloroethene", {21, 34}, {50}},
    {"carbamic_acid", {23, 110}, {37, 92}},
    {"guanidine", {25}, {38}},
    {"dichloromethane", {28, 103, 107, 134}, {31}},
    {"tetramethylsilane", {20, 30}, {44}},
    {"hydrogen_chloride", {31}, {}},
    {"chloromethane", {107}, {31}},
    {"methanesulfonamide", {32, 33, 51, 55, 58, 60, 61, 67, 73, 136}, {39, 40}},
    {"ethene", {34, 99}, {21, 50}},
    {"formaldehyde", {34, 154}, {}},
    {"urea", {37}, {25, 38}},
    {"acetamidine", {38}, {}},
    {"methyl_hydrogen_sulfite", {39, 40, 60}, {}},
    {"sulfuric_acid", {48, 140, 146, 159}, {39}},
    {"methanesulfinic_acid", {40, 51}, {}},
    {"methanediamine", {43, 77}, {}},
    {"vinylamine", {45}, {}},
    {"thioformamide", {47, 73}, {32}},
    {"phosphoric_acid", {29, 48}, {}},
    {"nitromethane", {49, 56, 63, 70, 71}, {}},
    {"isobutene", {50, 76}, {}},
    {"hydrazine", {52, 68, 69, 84, 124, 131, 142}, {130}},
    {"triazane", {130}, {}},
    {"propanediol", {53, 89}, {54, 72}},
    {"ethylene_glycol", {54, 72}, {53, 89}},
    {"nitrosomethane", {63}, {}},
    {"isobutane", {66, 141, 149}, {}},
    {"neopentane", {66}, {}},
    {"tert_butyl_radical", {}, {66}},
    {"methoxyamine", {69}, {68}},
    {"propane", {74, 115, 149}, {116, 129, 141}},
    {"ethane", {114, 147, 155, 160}, {1, 74, 115, 118, 166}},
    {"ethylenediamine", {79, 142}, {80}},
    {"methanethiol", {81, 88}, {}},
    {"methanol", {82, 93, 157}, {104, 127, 131}},
    {"ethanol", {82, 104, 109, 114, 126, 132, 139, 153, 157, 160}, {138, 140, 146, 159}},
    {"methylamine", {84, 151, 156, 158}, {85, 114}},
    {"trimethylamine", {85, 122}, {84, 151}},
    {"dimethyl_ether", {86, 93}, {}},
    {"propanol", {90}, {91}},
    {"butanol", {91}, {}},
    {"propanol_radical", {90}, {91}},
    {"acetamide", {92, 110, 117}, {}},
    {"hydroxylamine", {24, 94, 102}, {}},
    {"ethanolamine", {95}, {97}},
    {"aminopropanol", {97}, {95}},
    {"ethylamine", {100, 111}, {}},
    {"chloroform", {106}, {}},
    {"butane", {116, 118, 129}, {108, 128}},
    {"pentane", {108, 128}, {}},
    {"formamide", {117}, {}},
    {"ammonia", {122, 148, 161}, {}},
    {"water", {126, 139, 164}, {}},
    {"carbon_dioxide", {136, 159}, {146}},
    {"acetone", {152, 154}, {136}},
    {"diethyl_ether", {138}, {}},
    {"glycerol", {146}, {140}},
    {"thioformaldehyde", {73}, {}},
    {"methanimine", {78, 119}, {}},
    {"dimethylsulfonium", {49, 61}, {}},
    {"two_methanes", {166}, {}},
    {"wildcard", {44}, {2, 4}},
    // Only the two wildcard atoms could start key 144's walk, and they are
    // never tested for it.
    {"dummy_furazan", {44, 162}, {144}},
    // S(+)-O(-) and P(+)-O(-) single bonds read as neutral double bonds.
    {"dmso", {60, 73}, {40, 49}},
    {"dmso_charged", {60, 73}, {40, 49}},
    {"dmso_charged_reversed", {60, 73}, {40, 49}},
    {"dimethyl_sulfone_charged", {60}, {40, 49}},
    {"phosphine_oxide_charged", {}, {49}},
    {"phosphine_oxide_charged_reversed", {}, {49}},
};

// An empty fixture class: gtest needs a named TestWithParam type to attach the TEST_P cases and
// the instantiation to.
class KeyTable : public ::testing::TestWithParam<KeyCase>
{ };

TEST_P(KeyTable, SetsAndLeavesItsKeys)
{
    const KeyCase& c = GetParam();
    // A fresh copy for each case, so nothing one case computes reaches another.
    auto compound = KeyTest::smiles().get(c.name);
    // "Basic" asks for the 166-key length; the extended tests ask for "Extended" and get 320.
    const std::string keys = KeyTest::keysOf(*compound, "Basic");
    // ASSERT stops the case on a wrong length before any keys[k - 1] is read.
    ASSERT_EQ(keys.size(), 166u);
    // Key k sits at index k - 1: key 1 is keys[0] and key 166 is the last character, keys[165].
    for (unsigned k : c.set)
        EXPECT_EQ(keys[k - 1], '1') << "key " << k << " must be set";
    for (unsigned k : c.unset)
        EXPECT_EQ(keys[k - 1], '0') << "key " << k << " must not be set";
}

// Each instance is named after its record. gtest rejects names that repeat or that hold characters
// other than letters, digits and underscores, so record names must follow the same rule.
INSTANTIATE_TEST_SUITE_P(Molecules, KeyTable, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Checks the table, not the calculator: each key from 1 to 166 must appear in some set or unset
// list, so no key goes untested.
TEST(KeyTable, CoversEveryKey)
{
    // std::set drops the many repeats, such as key 44, which several cases name.
    std::set<unsigned> covered;
    for (const KeyCase& c : Cases) {
        covered.insert(c.set.begin(), c.set.end());
        covered.insert(c.unset.begin(), c.unset.end());
    }
    // A key listed only as unset still counts as covered.
    for (unsigned k = 1; k <= 166; ++k)
        EXPECT_TRUE(covered.count(k)) << "key " << k << " has no case";
}

} // namespace
