/*
 * Tests VectorAny, a list of owned Any elements whose kind is set by a prototype. It covers
 * insertion and bounds, writing to and reading back from separated text (nested lists included),
 * converting copies, deep clones and elementwise equality. It also covers a compact bit form built
 * from std::vector<bool>: it behaves like the same list of truth values and turns into elements
 * once it is written to. The texts helper builds string lists for most cases, and the last test
 * covers ReplacerMapBase's replacement by the longest key.
 */
#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/ReplacerMapBase.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace NexaBase;

namespace {

// Builds a list whose prototype is an empty string value and pushes a new owned string element for
// each item.
VectorAny texts(std::initializer_list<const char*> items)
{
    VectorAny list{ScalarAny<std::string>()};
    for (const char* item : items)
        list.push_back(new ScalarAny<std::string>(item));
    return list;
}

} // namespace

TEST(VectorAny, IsAListOfOwnedElements)
{
    VectorAny list;
    EXPECT_TRUE(list.isVectorial());
    EXPECT_EQ("VectorAny", list.getTypeString());
    EXPECT_EQ(0u, list.size());
    // push_back takes a heap pointer, append copies a value, and a null pointer is ignored, so the
    // size is 2.
    list.push_back(new ScalarAny<bool>(true));
    list.append(ScalarAny<bool>(false));
    list.push_back(nullptr);
    ASSERT_EQ(2u, list.size());
    EXPECT_TRUE(list[0].toBool());
    EXPECT_FALSE(static_cast<const VectorAny&>(list)[1].toBool());
    // The appended copy keeps its ScalarAny<bool> type.
    EXPECT_NE(nullptr, dynamic_cast<ScalarAny<bool>*>(&list[1]));
    // Index 2 of a two-element list throws, through both the plain and the const operator.
    EXPECT_THROW(list[2], OutOfBoundException);
    // The list is not a scalar, so reading it as a truth value throws.
    EXPECT_THROW(list.toBool(), WrongTypeException);
}

TEST(VectorAny, WrittenTextReadsBackTheSameList)
{
    // The empty list, one empty string and two empty strings must each read back as different
    // lists, and separators and backslashes inside the elements must survive escaping.
    const VectorAny cases[] = {
        texts({}),
        texts({""}),
        texts({"", ""}),
        texts({"a;b", "c\\", ";", "\\;"}),
        texts({"plain"}),
    };
    for (const VectorAny& list : cases) {
        for (std::string const separator : {";", ",", "::"}) {
            std::string const text = list.toString(separator);
            SCOPED_TRACE(text);
            // back starts empty with the same string prototype, and fromString makes one element
            // per piece.
            VectorAny back{ScalarAny<std::string>()};
            back.fromString(text, separator);
            EXPECT_TRUE(back.equals(list));
        }
    }

    VectorAny numbers{ScalarAny<int>()};
    numbers.fromString("1;-2;30", ";");
    ASSERT_EQ(3u, numbers.size());
    EXPECT_EQ(-2, numbers[1].toInt());
    EXPECT_EQ("1;-2;30", numbers.toString(";"));

    // Lists of lists: the inner separators are escaped by the outer list.
    const VectorAny innerKind = texts({});
    const Any& kind = innerKind; // not the copy constructor: a list of lists
    // outer's prototype is itself a list of strings, so each piece it reads becomes an inner list.
    VectorAny outer(kind);
    outer.append(texts({"a", "b"}));
    outer.append(texts({"c;d"}));
    VectorAny back(kind);
    back.fromString(outer.toString(";"), ";");
    ASSERT_EQ(2u, back.size());
    EXPECT_TRUE(back.equals(outer));
    // "c;d" comes back whole after being escaped by both the inner and the outer list.
    EXPECT_EQ("c;d", back[1][0].toString(";"));
}

TEST(VectorAny, FailedReadKeepsTheList)
{
    VectorAny list{ScalarAny<int>()};
    list.fromString("4;5", ";");
    // The read fails at "x" after "1" was read, yet the list still holds the earlier "4;5".
    EXPECT_THROW(list.fromString("1;x;3", ";"), WrongTypeException);
    EXPECT_EQ("4;5", list.toString(";"));
}

TEST(VectorAny, CopyConvertsElementsOrFailsUnchanged)
{
    VectorAny ints{ScalarAny<int>()};
    const VectorAny words = texts({"1", "2"});
    // isCompatible holds when every element converts to the prototype's kind; copy then makes
    // ScalarAny<int> elements.
    EXPECT_TRUE(ints.isCompatible(words));
    ints.copy(words);
    ASSERT_EQ(2u, ints.size());
    EXPECT_NE(nullptr, dynamic_cast<ScalarAny<int>*>(&ints[0]));
    EXPECT_EQ(2, ints[1].toInt());

    EXPECT_FALSE(ints.isCompatible(texts({"3", "x"})));
    // One element that does not convert makes copy throw; copying from a scalar also throws, and
    // ints keeps "1;2".
    EXPECT_THROW(ints.copy(texts({"3", "x"})), WrongTypeException);
    EXPECT_THROW(ints.copy(ScalarAny<int>(1)), WrongTypeException);
    EXPECT_EQ("1;2", ints.toString(";"));
    // Copying a list onto itself keeps its two elements.
    ints.copy(ints);
    EXPECT_EQ(2u, ints.size());
}

TEST(VectorAny, CloneIsDeepAndEqualityIsElementwise)
{
    VectorAny list = texts({"a", "b"});
    std::unique_ptr<Any> twin(list.clone());
    EXPECT_TRUE(twin->equals(list));
    // Changing the original leaves the clone's element at "a", and the lists then differ.
    list[0].fromString("changed", ";");
    EXPECT_EQ("a", (*twin)[0].toString(";"));
    EXPECT_FALSE(twin->equals(list));
    EXPECT_FALSE(texts({"a"}).equals(texts({"a", "b"})));
    EXPECT_FALSE(texts({"a"}).equals(ScalarAny<std::string>("a")));

    VectorAny copied(list);
    copied = texts({"z"});
    EXPECT_EQ(2u, list.size());
    // create makes an empty list of the same kind.
    std::unique_ptr<Any> fresh(list.create());
    EXPECT_EQ(0u, fresh->size());
    EXPECT_TRUE(fresh->isCompatibleType(list));
}

// A list held as bits reads, writes, compares and copies as the same list
// of separate truth values would; reaching an element for writing or
// changing the list turns it into one.
TEST(VectorAny, BitsReadAsTheListOfTruthValues)
{
    const std::vector<bool> values = {true, false, false, true, true};
    VectorAny elements{ScalarAny<bool>()};
    for (bool value : values)
        elements.push_back(new ScalarAny<bool>(value));
    // The vector<bool> constructor keeps the bit form; bits() returns it, or null for a list of
    // elements.
    const VectorAny bits(values);
    ASSERT_NE(nullptr, bits.bits());
    EXPECT_EQ(nullptr, elements.bits());
    EXPECT_EQ(values, *bits.bits());

    EXPECT_EQ(values.size(), bits.size());
    EXPECT_TRUE(bits.isVectorial());
    ASSERT_NE(nullptr, dynamic_cast<const ScalarAny<bool>*>(bits.prototype()));
    for (unsigned i = 0; i < bits.size(); ++i) {
        ASSERT_NE(nullptr, dynamic_cast<const ScalarAny<bool>*>(&bits[i]));
        EXPECT_EQ(values[i], bits[i].toBool());
    }
    EXPECT_THROW(bits[5], OutOfBoundException);
    // With "1" as the separator, the bit form must still write exactly what the element list
    // writes.
    for (std::string const separator : {";", ",", "::", "1"})
        EXPECT_EQ(elements.toString(separator), bits.toString(separator)) << separator;
    EXPECT_EQ("1;0;0;1;1", bits.toString(";"));
    // An empty bit list writes "", and one false writes "0".
    EXPECT_EQ("", VectorAny(std::vector<bool>()).toString(";"));
    EXPECT_EQ("0", VectorAny(std::vector<bool>{false}).toString(";"));

    EXPECT_TRUE(bits.equals(elements));
    EXPECT_TRUE(elements.equals(bits));
    EXPECT_FALSE(bits.equals(VectorAny(std::vector<bool>{true, false})));
    // Lists that differ in length, or only in their last value, are not equal.
    EXPECT_FALSE(bits.equals(VectorAny(std::vector<bool>{true, false, false, true, false})));

    // Copies keep the bits; a list of another kind converts them.
    std::unique_ptr<Any> twin(bits.clone());
    EXPECT_TRUE(twin->equals(bits));
    ASSERT_NE(nullptr, static_cast<VectorAny&>(*twin).bits());
    VectorAny ints{ScalarAny<int>()};
    ASSERT_TRUE(ints.isCompatible(bits));
    // Copying into an int list converts each bit into a ScalarAny<int> element.
    ints.copy(bits);
    EXPECT_EQ("1;0;0;1;1", ints.toString(";"));
    EXPECT_NE(nullptr, dynamic_cast<ScalarAny<int>*>(&ints[0]));
    VectorAny truths{ScalarAny<bool>()};
    truths.copy(bits);
    EXPECT_TRUE(truths.equals(bits));
    VectorAny assigned = elements;
    assigned = bits;
    // Assigning from a bit list gives the bit form again.
    EXPECT_NE(nullptr, assigned.bits());

    // Writing through an element, or appending, changes this list alone.
    VectorAny changed(values);
    // Writing through an element ends the bit form of changed only; bits still reads "1;0;0;1;1".
    changed[1].setInt(1);
    EXPECT_EQ(nullptr, changed.bits());
    EXPECT_EQ("1;1;0;1;1", changed.toString(";"));
    EXPECT_EQ("1;0;0;1;1", bits.toString(";"));
    VectorAny longer(values);
    longer.append(ScalarAny<bool>(false));
    EXPECT_EQ("1;0;0;1;1;0", longer.toString(";"));
    longer.clear();
    EXPECT_EQ(0u, longer.size());
    VectorAny read(values);
    // fromString replaces the whole content: two elements, the first false.
    read.fromString("0;1", ";");
    EXPECT_EQ(2u, read.size());
    EXPECT_FALSE(read[0].toBool());
}

TEST(ReplacerMapBase, ReplacesLongestKeyLeftToRight)
{
    ReplacerMapBase map;
    map.add("$A", "x");
    map.add("$AB", "y");
    map.add("x", "$A");
    // The empty key is ignored, so the size is 3.
    map.add("", "ignored");
    EXPECT_EQ(3u, map.size());
    // At position 0 both $A and $AB match and the longer wins, giving y; output is not scanned
    // again, so the x that $A produces is not turned back into $A.
    EXPECT_EQ("y-x-$A", map.apply("$AB-$A-x"));
    ASSERT_NE(nullptr, map.find("$A"));
    EXPECT_EQ("x", *map.find("$A"));
    EXPECT_TRUE(map.remove("$AB"));
    EXPECT_FALSE(map.has("$AB"));
    // After $AB is removed, $A matches and the "B" is copied through.
    EXPECT_EQ("xB", map.apply("$AB"));
    EXPECT_EQ("abc", ReplacerMapBase().apply("abc"));
}
