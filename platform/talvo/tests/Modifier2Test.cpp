// Meta compounds made into compounds.

#include <Talvo/Compound.h>
#include <Talvo/MetaCompound.h>
#include <Talvo/Modifier2.h>
#include <Talvo/PropertyManager.h>

#include <NexaBase/Any.h>
#include <NexaBase/ExceptionBase.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

using namespace Talvo;

TEST(Modifier2, BuildsCompoundsWithComputedPositions)
{
    MetaCompound meta;
    // Atoms given element number 0 come out as WILDCARD and the one given 1 as HYDROGEN, as the
    // checks on atoms 0 and 2 below show.
    meta.atoms = {MetaAtom(0), MetaAtom(0), MetaAtom(1), MetaAtom(0)};
    // The three bonds form a star around atom 1 (to atoms 0, 2 and 3), so the compound gets one
    // sigma system per bond: 3.
    meta.bonds = {MetaBond(1, 0, 1), MetaBond(1, 1, 2), MetaBond(1, 1, 3)};
    std::unique_ptr<Compound> c(Modifier2::toCompound(meta, false));
    ASSERT_EQ(c->nAtom(), 4u);
    ASSERT_EQ(c->nSigmaSys(), 3u);
    EXPECT_EQ(c->getAtomByIndex(2).element(), HYDROGEN);
    EXPECT_EQ(c->getAtomByIndex(0).element(), WILDCARD);

    const PropertyKey xy = PropertyManager::instance().getCalculablePropertyKey("A_XY", "", "");
    std::set<std::pair<long, long>> seen;
    for (unsigned i = 0; i < c->nAtom(); ++i) {
        const NexaBase::Any& v = *c->getAtomByIndex(i).getProperty(xy);
        ASSERT_EQ(v.size(), 2u);
        const double x = v[0].toDouble(), y = v[1].toDouble();
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
        // Positions are rounded to hundredths before going into the set, e.g. (1.234, -0.5)
        // becomes (123, -50), so two atoms closer than about 0.01 count as one spot.
        seen.insert({std::lround(x * 100), std::lround(y * 100)});
    }
    EXPECT_EQ(seen.size(), 4u) << "atoms drawn on top of each other";

    // Hydrogens on request: methanol from its two heavy atoms.
    MetaCompound co;
    co.atoms = {MetaAtom(6), MetaAtom(8)};
    co.bonds = {MetaBond(1, 0, 1)};
    // With true, hydrogens are added: the carbon gets three and the oxygen one, so 2 heavy atoms
    // plus 4 hydrogens give 6 atoms.
    std::unique_ptr<Compound> methanol(Modifier2::toCompound(co, true));
    EXPECT_EQ(methanol->nAtom(), 6u);

    MetaCompound bad;
    bad.atoms = {MetaAtom(6)};
    bad.bonds = {MetaBond(1, 0, 1)};
    // The bond names atom index 1 while only index 0 exists, so the call throws; delete frees the
    // result if it returns instead.
    EXPECT_THROW(delete Modifier2::toCompound(bad, false), NexaBase::ExceptionBase);
}
