/*
 * Builds two RDKit molecules from one charged aromatic Compound, one ForPerception and one
 * ForMatching, and checks what each build keeps. Both keep the compound's atom order, elements and
 * bond count. The matching build marks the six ring bonds aromatic, turns off implicit hydrogens
 * and sums to no formal charge. The perception build has no aromatic bond type, allows implicit
 * hydrogens and keeps the total charge of +1.
 */
#include <Talvo/Compound.h>
#include <Talvo/RDKitMolecule.h>

#include <GraphMol/RWMol.h>

#include <gtest/gtest.h>

#include <memory>

// Pyridinium: a charged aromatic ring, with its hydrogens as atoms.
TEST(RDKitMolecule, PerceptionAndMatchingTakeWhatEachNeeds)
{
    // Six ring atoms plus six hydrogens (one on each of the five carbons and one on the nitrogen)
    // make 12 atoms.
    const std::unique_ptr<Talvo::Compound> c = Talvo::Compound::fromSmiles("c1cc[nH+]cc1");
    const unsigned atoms = c->nAtom();
    ASSERT_EQ(12u, atoms);

    const auto perception = Talvo::RDKitMolecule::build(*c, Talvo::RDKitMolecule::ForPerception);
    const auto matching = Talvo::RDKitMolecule::build(*c, Talvo::RDKitMolecule::ForMatching);
    for (const auto* mol : {perception.get(), matching.get()}) {
        ASSERT_EQ(atoms, mol->getNumAtoms());
        ASSERT_EQ(c->nSigmaSys(), mol->getNumBonds());
        for (unsigned i = 0; i < atoms; ++i)
            EXPECT_EQ(c->getAtomByIndex(i).element().atomicNumber(),
                unsigned(mol->getAtomWithIdx(i)->getAtomicNum()));
    }

    unsigned aromaticForMatching = 0;
    for (const RDKit::Bond* b : matching->bonds())
        aromaticForMatching += b->getIsAromatic() && b->getBondType() == RDKit::Bond::AROMATIC;
    // Only the six ring bonds count; the six bonds to hydrogen are not aromatic.
    EXPECT_EQ(6u, aromaticForMatching);
    for (const RDKit::Bond* b : perception->bonds())
        EXPECT_NE(RDKit::Bond::AROMATIC, b->getBondType());

    int chargeForPerception = 0;
    int chargeForMatching = 0;
    for (unsigned i = 0; i < atoms; ++i) {
        chargeForPerception += perception->getAtomWithIdx(i)->getFormalCharge();
        chargeForMatching += matching->getAtomWithIdx(i)->getFormalCharge();
        EXPECT_TRUE(matching->getAtomWithIdx(i)->getNoImplicit());
        EXPECT_FALSE(perception->getAtomWithIdx(i)->getNoImplicit());
    }
    EXPECT_EQ(1, chargeForPerception);
    // The matching build's charges add up to zero even though the compound carries +1.
    EXPECT_EQ(0, chargeForMatching);
}
