// The example subgraph file names functional groups; these cases pin that
// each named group marks what a chemist means by the name and leaves out
// the look-alikes next to it (an acid is no alcohol, an ester no ether).
// modules/stage/KIV/tools/sample_reference.py runs the full comparison over
// public structure sets.

#include <CSRML/CompiledFile.h>
#include <CSRML/Document.h>
#include <CSRML/Reader.h>

#include <GraphMol/MolOps.h>
#include <GraphMol/ROMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace CSRML;

namespace {

// One expectation: `hit` true means the named subgraph must occur in the molecule, false means it
// must not; `name` is used only when the case is printed.
struct Case
{
    // Looked up by name through findSubgraph, so a name the sample file lacks fails the case at
    // the first assertion rather than indexing out of range.
    const char* subgraph;
    const char* name;
    // Parsed by RDKit; a string it cannot parse stops the case at the parse check before any
    // matching.
    const char* smiles;
    bool hit;
};

// gtest prints parameters with this operator, so a failing case reads as a sentence, for example
// "alcohol leaves out phenol".
std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.subgraph << (c.hit ? " marks " : " leaves out ") << c.name;
}

// Several molecules appear under more than one group with different results, which forces the
// groups apart: acetic acid is false for alcohol and true for carboxylic_acid, and ethyl carbamate
// is false for ester and amide but true for carbamate. Some groups, such as azo and thiol, have
// only positive cases.
const Case Cases[] = {
    {"alcohol", "ethanol", "CCO", true},
    {"alcohol", "acetic acid", "CC(=O)O", false},
    {"alcohol", "phenol", "Oc1ccccc1", false},
    {"ether", "diethyl ether", "CCOCC", true},
    {"ether", "ethyl acetate", "CCOC(C)=O", false},
    {"ether", "anisole", "COc1ccccc1", false},
    {"aldehyde", "acetaldehyde", "CC=O", true},
    {"aldehyde", "benzaldehyde", "O=Cc1ccccc1", true},
    {"aldehyde", "formamide", "NC=O", false},
    {"aldehyde", "methyl formate", "COC=O", false},
    {"aldehyde", "acetone", "CC(C)=O", false},
    {"carboxylic_acid", "acetic acid", "CC(=O)O", true},
    {"carboxylic_acid", "carbamic acid", "NC(=O)O", false},
    {"carboxylic_acid", "methyl hydrogen carbonate", "COC(=O)O", false},
    {"ester", "phenyl acetate", "CC(=O)Oc1ccccc1", true},
    {"ester", "ethyl carbamate", "CCOC(N)=O", false},
    {"ester", "dimethyl carbonate", "COC(=O)OC", false},
    {"amide", "acetamide", "CC(N)=O", true},
    {"amide", "urea", "NC(N)=O", false},
    {"amide", "ethyl carbamate", "CCOC(N)=O", false},
    {"acyl_halide", "acetyl chloride", "CC(Cl)=O", true},
    {"acyl_halide", "methyl chloroformate", "COC(Cl)=O", false},
    {"anhydride", "acetic anhydride", "CC(=O)OC(C)=O", true},
    {"anhydride", "diethyl pyrocarbonate", "CCOC(=O)OC(=O)OCC", false},
    {"dicarbonyl_13", "acetylacetone", "CC(=O)CC(C)=O", true},
    {"dicarbonyl_13", "diacetamide", "CC(=O)NC(C)=O", false},
    {"primary_amine", "ethylamine", "CCN", true},
    {"primary_amine", "acetamide", "CC(N)=O", false},
    {"primary_amine", "aniline", "Nc1ccccc1", false},
    {"secondary_amine", "diethylamine", "CCNCC", true},
    {"secondary_amine", "N-methylacetamide", "CNC(C)=O", false},
    {"tertiary_amine", "triethylamine", "CCN(CC)CC", true},
    {"tertiary_amine", "N,N-dimethylacetamide", "CN(C)C(C)=O", false},
    {"tertiary_amine", "N,N-dimethylaniline", "CN(C)c1ccccc1", false},
    {"aniline", "N,N-dimethylaniline", "CN(C)c1ccccc1", true},
    {"aniline", "nitrobenzene", "O=[N+]([O-])c1ccccc1", false},
    {"aniline", "1-phenylpyrrole", "c1ccn(c1)-c1ccccc1", false},
    {"imine", "acetone N-methylimine", "CC(C)=NC", true},
    {"imine", "N-methylacetamidine", "CC(N)=NC", false},
    {"imine", "acetone oxime", "CC(C)=NO", false},
    {"nitrile", "acetonitrile", "CC#N", true},
    {"nitrile", "methyl thiocyanate", "CSC#N", false},
    {"hydrazine", "hydrazine", "NN", true},
    {"hydrazine", "1,1-dimethylhydrazine", "CN(C)N", true},
    {"hydrazine", "acetone hydrazone", "CC(C)=NN", false},
    {"hydrazine", "N-nitrosodimethylamine", "CN(C)N=O", false},
    {"azo", "azobenzene", "c1ccccc1N=Nc1ccccc1", true},
    {"carbamate", "ethyl carbamate", "CCOC(N)=O", true},
    {"carbamate", "carbamic acid", "NC(=O)O", false},
    {"thiol", "ethanethiol", "CCS", true},
    {"thiol", "thiophenol", "Sc1ccccc1", true},
    {"thioether", "thioanisole", "CSc1ccccc1", true},
    {"thioether", "thiophene", "c1ccsc1", false},
    {"sulfonamide", "benzenesulfonamide", "NS(=O)(=O)c1ccccc1", true},
    {"sulfonamide", "sulfamide", "NS(N)(=O)=O", false},
    {"sulfonic_acid", "methanesulfonic acid", "CS(=O)(=O)O", true},
    {"sulfonic_acid", "sulfamic acid", "NS(=O)(=O)O", false},
    {"alkyl_halide", "chloroethane", "CCCl", true},
    {"alkyl_halide", "vinyl chloride", "C=CCl", false},
    {"alkyl_halide", "acetyl chloride", "CC(Cl)=O", false},
    {"heteroatom_bond", "dimethyl sulfoxide", "CS(C)=O", true},
    {"heteroatom_bond", "pyrazole", "c1cn[nH]c1", true},
    {"heteroatom_bond", "toluene", "Cc1ccccc1", false},
    {"nitro", "nitrobenzene", "O=[N+]([O-])c1ccccc1", true},
    {"nitro", "methyl nitrate", "CO[N+](=O)[O-]", false},
};

// The function-local static reads and compiles the file on the first call and shares it with every
// case after; if the read throws, the static stays uninitialised and the next call tries again.
const CompiledFile& sample()
{
    static const CompiledFile file(Reader::readFile(SAMPLE_CSRML));
    return file;
}

// Empty fixture; each test instance gets one Case through GetParam.
class SampleChemistry : public ::testing::TestWithParam<Case>
{ };

TEST_P(SampleChemistry, NamedGroupMarksWhatItsNameSays)
{
    const Case& c = GetParam();
    // The test treats a negative index as "no such subgraph".
    const int i = sample().document()->findSubgraph(c.subgraph);
    ASSERT_GE(i, 0) << "no subgraph " << c.subgraph;
    // SmilesToMol hands back an owned pointer, null when the string does not parse; unique_ptr
    // frees it on every exit path, including a failed assertion.
    std::unique_ptr<RDKit::ROMol> plain(RDKit::SmilesToMol(c.smiles));
    ASSERT_TRUE(plain) << c.smiles;
    // Structures are matched with their hydrogens as atoms.
    std::unique_ptr<RDKit::ROMol> mol(RDKit::MolOps::addHs(*plain));
    // The cast to size_t is only reached after the check above has shown the index is not
    // negative.
    EXPECT_EQ(c.hit, sample().query(std::size_t(i)).occursIn(*mol)) << c.smiles;
}

// ValuesIn makes one test per table entry, numbered by its position in Cases.
INSTANTIATE_TEST_SUITE_P(Cases, SampleChemistry, ::testing::ValuesIn(Cases));

} // namespace
