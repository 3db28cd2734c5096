#include "TestApp.h"

#include <Graphics/AtomCompoundFont.h>
#include <Graphics/AtomDrawer.h>
#include <Graphics/BondDrawer.h>
#include <Graphics/CompoundDrawer.h>
#include <Graphics/DefaultHydrogenVisible.h>
#include <Graphics/TalvoCompoundGenerator.h>
#include <Math/Matrix.h>
#include <Math/Vector.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

using namespace Graphics;

namespace {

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
    void draw(AtomLayerData&) override { }
};

} // namespace

TEST(Component, DefaultTreeHoldsTheDrawersInDrawingOrder)
{
    CompoundDrawer root;
    EXPECT_EQ(root.name(), "CompoundDrawer");
    EXPECT_EQ(listNames(root, 0),
        (std::vector<std::string>{
            "CompoundSelectionDrawer", "BondDrawer", "AtomDrawer", "CompoundNameDrawer"}));
    EXPECT_EQ(root.attribute_names(), (std::vector<std::string>{"FONT", "HYDROGEN_VISIBLE"}));
    ASSERT_TRUE(root.attribute_exists(1));
    EXPECT_TRUE(dynamic_cast<HydrogenVisible*>(root.attribute_get(1).get()));
    EXPECT_FALSE(root.is_static());
    EXPECT_EQ(root.base_type(), typeid(LayerComponent<CompoundLayerData>));
    EXPECT_EQ(root.type(), typeid(CompoundDrawer));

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
    atoms.list_add(3, boost::make_shared<CountingAtomDrawer>()); // no such list
    atoms.list_add(0, SharedComponent());
    EXPECT_EQ(atoms.list_size(0), 1u);
    atoms.list_insert(0, 99, boost::make_shared<CountingAtomDrawer>());
    atoms.list_insert(0, -5, boost::make_shared<CountingAtomDrawer>());
    EXPECT_EQ(atoms.list_size(0), 3u);
    EXPECT_FALSE(atoms.list_get(0, 3));
    EXPECT_FALSE(atoms.list_get(-1, 0));
    atoms.list_erase(0, 7);
    atoms.list_erase(0, -1);
    EXPECT_EQ(atoms.list_size(0), 3u);
    atoms.list_erase(0, 0);
    EXPECT_EQ(atoms.list_size(0), 2u);

    CompoundDrawer root;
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

TEST(Math, ResizeKeepsEntriesInsideBothShapes)
{
    Math::Matrix<int, 0u, 0u, Math::DummyMatrixAllocator> m(2, 2);
    m(0, 0) = 1;
    m(0, 1) = 2;
    m(1, 0) = 3;
    m(1, 1) = 4;
    m.resize(3, 3); // grow: old entries move to their new row-major places
    EXPECT_EQ(m.data, (std::vector<int>{1, 2, 0, 3, 4, 0, 0, 0, 0}));
    m.resize(2, 1); // shrink: what lies outside is dropped
    EXPECT_EQ(m.data, (std::vector<int>{1, 3}));
    EXPECT_EQ(m.at(0, 1), 0);
    m.resize(0, 0);
    EXPECT_TRUE(m.data.empty());
    EXPECT_EQ(m.at(0, 0), 0);
}

TEST(Math, CheckedReadsGiveZeroOutside)
{
    Math::Matrix<int, 0u, 0u, Math::DummyMatrixAllocator> m(2, 3);
    m(1, 2) = 7;
    EXPECT_EQ(m.data[5], 7); // row-major
    EXPECT_EQ(m.at(1, 2), 7);
    EXPECT_EQ(m.at(2, 0), 0);
    EXPECT_EQ(m.at(0, 3), 0);
    Math::Matrix<int, 0u, 0u, Math::DummyMatrixAllocator> empty;
    EXPECT_EQ(empty.rows, 0u);
    EXPECT_EQ(empty.at(0, 0), 0);

    Math::Vector<int, 0u, Math::DummyVectorAllocator> v;
    EXPECT_TRUE(v.empty());
    v.resize(3, 1);
    EXPECT_EQ(v.at(2), 1);
    EXPECT_EQ(v.at(3), 0);
    Math::Vector<double, 2u, Math::DummyVectorAllocator> a(3.0, 4.0);
    a.resize(5); // fixed length stays
    EXPECT_EQ(a.size(), 2u);
    EXPECT_DOUBLE_EQ(a.norm(), 5.0);
    EXPECT_EQ((a + a * 0.5)[1], 6.0);
}
