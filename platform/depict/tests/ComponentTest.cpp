/*
 * Tests for the drawer component tree. A CompoundDrawer root holds an ordered list of child
 * drawers and named attribute slots. The tests check that lists and attribute slots accept only
 * components of their own family, and that bad positions in lists are ignored. They also check
 * that clone builds a default instance rather than copying changes.
 */
#include "TestApp.h"

#include <Graphics/AtomCompoundFont.h>
#include <Graphics/AtomDrawer.h>
#include <Graphics/BondDrawer.h>
#include <Graphics/CompoundDrawer.h>
#include <Graphics/DefaultHydrogenVisible.h>
#include <Graphics/TalvoCompoundGenerator.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

using namespace Graphics;

namespace {

// Collects the names of one list's components in list order, for comparing whole lists at once.
std::vector<std::string> listNames(const Component& c, int list)
{
    std::vector<std::string> names;
    for (unsigned i = 0; i < c.list_size(list); ++i)
        names.push_back(c.list_get(list, int(i))->name());
    return names;
}

// A per-atom drawer that counts its calls.
class CountingAtomDrawer : public ComponentImpl<CountingAtomDrawer, LayerComponent<AtomLayerData>>
{
public:
    static std::string componentName() { return "CountingAtomDrawer"; }
    // An empty draw is enough here, because the tests only need a component of the atom-layer
    // family.
    void draw(AtomLayerData&) override { }
};

} // namespace

TEST(Component, DefaultTreeHoldsTheDrawersInDrawingOrder)
{
    CompoundDrawer root;
    EXPECT_EQ(root.name(), "CompoundDrawer");
    // The root's first list holds its drawers in this order: selection, bonds, atoms, then names.
    EXPECT_EQ(listNames(root, 0),
        (std::vector<std::string>{
            "CompoundSelectionDrawer", "BondDrawer", "AtomDrawer", "CompoundNameDrawer"}));
    EXPECT_EQ(root.attribute_names(), (std::vector<std::string>{"FONT", "HYDROGEN_VISIBLE"}));
    ASSERT_TRUE(root.attribute_exists(1));
    // Slot 1 is HYDROGEN_VISIBLE, following the attribute name order checked just above.
    EXPECT_TRUE(dynamic_cast<HydrogenVisible*>(root.attribute_get(1).get()));
    EXPECT_FALSE(root.is_static());
    EXPECT_EQ(root.base_type(), typeid(LayerComponent<CompoundLayerData>));
    EXPECT_EQ(root.type(), typeid(CompoundDrawer));

    // Positions 1 and 2 of list 0 are the bond drawer and the atom drawer, going by the order
    // asserted above.
    SharedComponent bonds = root.list_get(0, 1);
    SharedComponent atoms = root.list_get(0, 2);
    EXPECT_EQ(bonds->list_size(), 1u);
    EXPECT_EQ(bonds->list_size(0), 0u);
    EXPECT_EQ(atoms->attribute_names(), (std::vector<std::string>{"FONT"}));
}

TEST(Component, ListsAdmitOnlyTheirFamilyAndIgnoreBadPositions)
{
    AtomDrawer atoms;
    atoms.list_add(0, boost::make_shared<CountingAtomDrawer>());
    atoms.list_add(0, boost::make_shared<BondDrawer>()); // wrong family
    // A component of the wrong family, a list index that does not exist and a null component are
    // all refused, so only the first add counts.
    atoms.list_add(3, boost::make_shared<CountingAtomDrawer>()); // no such list
    atoms.list_add(0, SharedComponent());
    EXPECT_EQ(atoms.list_size(0), 1u);
    // Insert positions past either end still add the component, taking the size from 1 to 3.
    atoms.list_insert(0, 99, boost::make_shared<CountingAtomDrawer>());
    atoms.list_insert(0, -5, boost::make_shared<CountingAtomDrawer>());
    EXPECT_EQ(atoms.list_size(0), 3u);
    EXPECT_FALSE(atoms.list_get(0, 3));
    EXPECT_FALSE(atoms.list_get(-1, 0));
    // Erasing at a position out of range leaves the list as it was.
    atoms.list_erase(0, 7);
    atoms.list_erase(0, -1);
    EXPECT_EQ(atoms.list_size(0), 3u);
    atoms.list_erase(0, 0);
    EXPECT_EQ(atoms.list_size(0), 2u);

    CompoundDrawer root;
    // Erasing position 0 drops the selection drawer, and inserting at 0 puts the new AtomDrawer
    // first.
    root.list_erase(0, 0);
    root.list_insert(0, 0, boost::make_shared<AtomDrawer>());
    EXPECT_EQ(listNames(root, 0),
        (std::vector<std::string>{"AtomDrawer", "BondDrawer", "AtomDrawer", "CompoundNameDrawer"}));
}

TEST(Component, AttributeOfAnotherFamilyEmptiesTheSlot)
{
    AtomDrawer atoms;
    ASSERT_TRUE(atoms.attribute_exists(0));
    atoms.attribute_set(1, boost::make_shared<AtomCompoundFont>()); // no such slot: nothing changes
    EXPECT_TRUE(atoms.attribute_exists(0));
    EXPECT_FALSE(atoms.attribute_get(1));
    // A component of another family empties the slot, while a bad slot index leaves everything as
    // it was.
    atoms.attribute_set(0, boost::make_shared<DefaultHydrogenVisible>());
    EXPECT_FALSE(atoms.attribute_exists(0));
    EXPECT_FALSE(atoms.attribute_get(0));
    atoms.attribute_set(0, boost::make_shared<AtomCompoundFont>());
    EXPECT_TRUE(atoms.attribute_exists(0));
}

TEST(Component, CloneIsAFreshDefaultInstance)
{
    CompoundDrawer root;
    root.list_erase(0, 0);
    root.attribute_set(1, SharedComponent());
    // The clone ignores the erased list entry and the cleared slot, giving back all 4 drawers and
    // the attribute.
    SharedComponent copy = root.clone();
    EXPECT_EQ(copy->type(), typeid(CompoundDrawer));
    EXPECT_EQ(copy->list_size(0), 4u);
    EXPECT_TRUE(copy->attribute_exists(1));

    // Leaf components: static, no attributes, no lists.
    std::vector<SharedComponent> leaves{boost::make_shared<AtomCompoundFont>(),
        boost::make_shared<DefaultHydrogenVisible>(), boost::make_shared<TalvoCompoundGenerator>()};
    for (const SharedComponent& leaf : leaves) {
        SCOPED_TRACE(leaf->name());
        EXPECT_TRUE(leaf->is_static());
        EXPECT_TRUE(leaf->attribute_names().empty());
        EXPECT_EQ(leaf->attribute_size(), 0u);
        EXPECT_EQ(leaf->list_size(), 0u);
        EXPECT_TRUE(leaf->list_names().empty());
        EXPECT_EQ(leaf->attribute_names_base(), "");
        EXPECT_EQ(leaf->clone()->type(), leaf->type());
        EXPECT_EQ(leaf->clone()->base_type(), leaf->base_type());
    }
}
