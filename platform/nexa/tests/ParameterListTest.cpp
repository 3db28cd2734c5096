/*
 * Tests that ParameterList keeps named Any values in first-insertion order, owns them and copies
 * them deeply. Counted tracks live instances, so each check of alive shows exactly how many values
 * the list deleted, cloned or merely moved.
 */
#include <NexaBase/ParameterList.h>
#include <NexaBase/ScalarAny.h>

#include <gtest/gtest.h>

using namespace NexaBase;

namespace {

// Counts live instances so that the tests see what the list deletes.
struct Counted : ScalarAny<int>
{
    static int alive;
    explicit Counted(int v) : ScalarAny<int>(v) { ++alive; }
    Counted(const Counted& o) : ScalarAny<int>(o) { ++alive; }
    ~Counted() override { --alive; }
    // clone returns a Counted, so copies made by the list are counted too.
    Any* clone() const override { return new Counted(*this); }
};
int Counted::alive = 0;

} // namespace

TEST(ParameterList, NamedValuesInOrder)
{
    ParameterList list;
    EXPECT_EQ(nullptr, list.get("Bitlength"));
    list.set("Bitlength", new ScalarAny<std::string>("Extended"));
    list.set("CSRML_FILE", new ScalarAny<std::string>("/tmp/a.xml"));
    // Setting an existing name replaces its value but keeps its first position in names.
    list.set("Bitlength", new ScalarAny<std::string>("Basic"));
    EXPECT_EQ((std::vector<std::string>{"Bitlength", "CSRML_FILE"}), list.names());
    EXPECT_TRUE(list.has("CSRML_FILE"));
    // Names are case-sensitive.
    EXPECT_FALSE(list.has("bitlength"));
    ASSERT_NE(nullptr, list.get("Bitlength"));
    EXPECT_EQ("Basic", list.get("Bitlength")->toString(Any::SEPARATOR));
    const ParameterList& c = list;
    EXPECT_EQ(list.get("CSRML_FILE"), c.get("CSRML_FILE"));

    // Setting nullptr drops the entry; remove then returns false because it is already gone.
    list.set("CSRML_FILE", nullptr);
    EXPECT_FALSE(list.has("CSRML_FILE"));
    EXPECT_FALSE(list.remove("CSRML_FILE"));
    EXPECT_EQ(1u, list.size());
}

TEST(ParameterList, OwnsItsValuesAndCopiesDeeply)
{
    ASSERT_EQ(0, Counted::alive);
    {
        ParameterList list;
        list.set("a", new Counted(1));
        list.set("b", new Counted(2));
        Any* a = list.get("a");
        // Passing the pointer the list already holds keeps it, so alive stays at 2.
        list.set("a", a); // the same value again: kept, not deleted
        EXPECT_EQ(2, Counted::alive);
        // New 3 then delete 1: still 2.
        list.set("a", new Counted(3)); // replaced: the old one is deleted
        EXPECT_EQ(2, Counted::alive);

        // The copy clones both values: 2 → 4.
        ParameterList copy(list);
        EXPECT_EQ(4, Counted::alive);
        copy.get("a")->setInt(30);
        EXPECT_EQ(3, list.get("a")->toInt());
        EXPECT_EQ(30, copy.get("a")->toInt());

        ParameterList assigned;
        assigned.set("z", new Counted(0));
        // Assignment deletes z and clones a and b: 5 → 4 → 6; z is gone from names.
        assigned = list;
        EXPECT_EQ((std::vector<std::string>{"a", "b"}), assigned.names());
        EXPECT_EQ(6, Counted::alive);

        // b's own pointer under a new name: the b entry is dropped without deleting and c is
        // appended at the end, so alive stays at 6.
        list.set("c", list.get("b")); // moves: owned once, deleted once
        EXPECT_EQ((std::vector<std::string>{"a", "c"}), list.names());
        EXPECT_EQ(6, Counted::alive);
        list.set("b", new Counted(2));

        // The move takes copy's values without cloning; 7 counts the new b.
        ParameterList moved(std::move(copy));
        EXPECT_EQ(30, moved.get("a")->toInt());
        EXPECT_EQ(7, Counted::alive);
    }
    // All seven are deleted when the four lists go out of scope.
    EXPECT_EQ(0, Counted::alive);
}
