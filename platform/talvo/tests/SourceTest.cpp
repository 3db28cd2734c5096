/*
 * Tests for Source, which reads SD, MOL and SMILES files into records, each with its exact text, a
 * name and a parsed structure. Records get ids in the order their files were appended. A filter
 * turns these into a shorter list of positions, and the index conversions move between positions,
 * base indices and ids. Data columns attach values to records under keys made from names. The last
 * test checks the file types and converters that StoreManager lists.
 */
#include "TestSupport.h"

#include <Talvo/Source.h>
#include <Talvo/Storage/Equals.h>
#include <Talvo/Storage/Filter.h>
#include <Talvo/Storage/NoFilter.h>
#include <Talvo/StoreManager.h>
#include <Talvo/ToChemObjectConverter.h>

#include <NexaBase/ExceptionBase.h>
#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/ScalarAny.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Talvo;

namespace {

TEST(Source, ReadsRecordsWithNamesAndExactTexts)
{
    Source s;
    ASSERT_TRUE(s.append(fixture("molecules.sdf")));
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.base_size(), 8u);
    EXPECT_EQ(s.size(), 8u);
    // With eight records the ids run from 0 to 7.
    EXPECT_EQ(s.maxURId(), 7u);
    EXPECT_EQ(s.path(), fixture("molecules.sdf"));
    std::string all;
    for (unsigned i = 0; i < s.size(); ++i) {
        std::string text = s.getText(i);
        EXPECT_EQ(text.substr(text.size() - 5), "$$$$\n");
        all += text;
    }
    EXPECT_EQ(all, readAll(fixture("molecules.sdf")));
    EXPECT_EQ(s.getNameByURId(2), "naphthalene");
    PropertyKey name = PropertyManager::instance().getReadPropertyKey("M_NAME");
    EXPECT_EQ(s.getRefByURId(3)->searchProperty(name, true)->toString(""), "sodium chloride");
    // Id 8 is one past the last record: it gives an invalid Ref and an empty text, and nothing is
    // thrown.
    EXPECT_FALSE(s.getRefByURId(8).valid());
    EXPECT_EQ(s.getText(8), "");
}

TEST(Source, ReadsMolAndSmilesFiles)
{
    Source mol;
    ASSERT_TRUE(mol.append(fixture("single.mol")));
    EXPECT_EQ(mol.base_size(), 1u);
    EXPECT_EQ(mol.getRefByURId(0).compound()->nAtom(), 12u);

    Source smi;
    ASSERT_TRUE(smi.append(fixture("molecules.smi")));
    EXPECT_EQ(smi.base_size(), 3u);
    EXPECT_EQ(smi.getNameByURId(1), "pyridine");
    EXPECT_EQ(smi.getText(1), "c1ccncc1 pyridine\n");
    PropertyKey name = PropertyManager::instance().getReadPropertyKey("M_NAME");
    // An empty title gives no name.
    EXPECT_EQ(smi.getRefByURId(2)->searchProperty(name, true), nullptr);
    // The nameless third SMILES record still parses, to 9 atoms.
    EXPECT_EQ(smi.getRefByURId(2).compound()->nAtom(), 9u);
}

TEST(Source, AppendKeepsIdsAndAddsAfter)
{
    Source s;
    ASSERT_TRUE(s.append(fixture("molecules.smi")));
    ASSERT_TRUE(s.append(fixture("single.mol")));
    // Three SMILES records and one MOL record: the MOL record gets id 3, after the ids that were
    // already there.
    EXPECT_EQ(s.base_size(), 4u);
    EXPECT_EQ(s.getNameByURId(3), "benzene");
    // An empty file fails to append and adds no records.
    EXPECT_FALSE(s.append(fixture("bad/empty.sdf")));
    EXPECT_EQ(s.base_size(), 4u);
}

TEST(Source, RefsStayValidBeyondTheCache)
{
    Source s;
    ASSERT_TRUE(s.append(fixture("molecules.sdf")));
    Source::Ref first = s.getRefByURId(0);
    Compound* c = first.compound();
    for (int round = 0; round < 100; ++round)
        for (URId id = 0; id <= s.maxURId(); ++id)
            ASSERT_TRUE(s.getRefByURId(id).valid());
    EXPECT_EQ(c->nAtom(), 12u); // still held by the Ref
    // as<T> gives the object only for the matching type, and null for any other.
    EXPECT_EQ(first.as<Compound>().get(), c);
    EXPECT_EQ(first.as<int>().get(), nullptr);
    EXPECT_EQ(s.getSharedObject(0).get(), static_cast<void*>(c));

    // More records than the cache holds: dropped structures are read again.
    Source big;
    for (int i = 0; i < 80; ++i)
        ASSERT_TRUE(big.append(fixture("molecules.sdf")));
    // Eighty copies of eight records give ids 0 to 639.
    ASSERT_EQ(big.base_size(), 640u);
    Source::Ref held = big.getRefByURId(0);
    for (URId id = 0; id < big.base_size(); ++id)
        ASSERT_TRUE(big.getRefByURId(id).valid()) << id;
    Source::Ref again = big.getRefByURId(0);
    // After a walk over all 640 records, record 0 has been parsed again into a new object, while
    // `held` keeps the old one alive.
    EXPECT_NE(again.compound(), held.compound());
    EXPECT_EQ(again.compound()->nAtom(), held.compound()->nAtom());
    // Id 639 is the eighth record of the last copy.
    EXPECT_EQ(big.getNameByURId(639), "cyclododecane");
}

TEST(Source, PrivateRefsAreFreshParsesNeitherKeptNorShared)
{
    Source s;
    ASSERT_TRUE(s.append(fixture("bad/wrong_counts.sdf")));
    ASSERT_TRUE(s.append(fixture("molecules.sdf")));
    // Records of the bad file come first, so the first record of molecules.sdf sits eight ids
    // before the end.
    const URId first = s.base_size() - 8;
    const Source::Ref kept = s.getRefByURId(first);
    const Source::Ref mine = s.getPrivateRefByURId(first);
    ASSERT_TRUE(mine.valid());
    EXPECT_NE(mine.compound(), kept.compound());
    // Each private call parses again, so two calls give two objects.
    EXPECT_NE(s.getPrivateRefByURId(first).compound(), mine.compound());
    EXPECT_EQ(mine.compound()->nAtom(), kept.compound()->nAtom());
    // A property computed on the private object stays there.
    PropertyKey name = PropertyManager::instance().getReadPropertyKey("M_NAME");
    mine->setProperty(name, new NexaBase::ScalarAny<std::string>("mine"));
    // The shared object keeps the source's name, not the value set on the private one.
    EXPECT_EQ(kept->searchProperty(name, true)->toString(""), s.getNameByURId(first));
    EXPECT_EQ(s.getRefByURId(first).compound(), kept.compound());
    // Invalid records are invalid on both roads, in either order.
    EXPECT_FALSE(s.getPrivateRefByURId(0).valid()); // nine atoms announced, six given
    for (URId id = 0; id < first; ++id) {
        EXPECT_EQ(s.getPrivateRefByURId(id).valid(), s.getRefByURId(id).valid()) << id;
        // A record whose private Ref is invalid has an error text, and a valid one has none.
        EXPECT_EQ(s.getPrivateRefByURId(id).valid(), s.getErrorByURId(id).empty()) << id;
    }
    EXPECT_FALSE(s.getPrivateRefByURId(s.base_size()).valid());
}

// Keeps the even record ids.
struct EvenFilter : Storage::Filter
{
    // Only even ids pass, so eight records become positions 0 to 3 for ids 0, 2, 4 and 6.
    bool apply(unsigned id) override { return id % 2 == 0; }
};

TEST(Source, FilteredViewAndIndexConversions)
{
    auto s = boost::make_shared<Source>();
    ASSERT_TRUE(s->append(fixture("molecules.sdf")));
    EvenFilter even;
    s->applyFilter(even);
    // Applying the filter links it back to the shared source.
    EXPECT_EQ(even.source(), s);
    EXPECT_TRUE(s->isFiltered());
    EXPECT_EQ(s->size(), 4u);
    EXPECT_EQ(s->base_size(), 8u);
    unsigned base = 0;
    // Position 1 holds base index 2, and position 4 is past the four kept records.
    ASSERT_TRUE(s->convertIndexToBaseIndex(1, base));
    EXPECT_EQ(base, 2u);
    EXPECT_FALSE(s->convertIndexToBaseIndex(4, base));
    URId id = 0;
    ASSERT_TRUE(s->convertBaseIndexToURId(7, id));
    EXPECT_EQ(id, 7u);
    // Base index 7 is id 7, and base index 8 is past the eight records.
    EXPECT_FALSE(s->convertBaseIndexToURId(8, id));
    unsigned position = 0;
    // Record 3 is odd, so it has no position; record 6 is at position 3.
    EXPECT_FALSE(s->convertURIdToIndex(3, position));
    ASSERT_TRUE(s->convertURIdToIndex(6, position));
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(s->getText(1), s->getTextByURId(2));
    EXPECT_EQ(s->getRef(1).compound()->nAtom(), 18u); // naphthalene

    Storage::NoFilter none;
    // A NoFilter brings back all eight records unfiltered.
    s->applyFilter(none);
    EXPECT_FALSE(s->isFiltered());
    EXPECT_EQ(s->size(), 8u);

    // A source on the stack can be filtered too.
    Source local;
    ASSERT_TRUE(local.append(fixture("molecules.smi")));
    // Of three SMILES records, ids 0 and 2 pass.
    local.applyFilter(even);
    EXPECT_EQ(local.size(), 2u);
    EXPECT_FALSE(even.source()); // no pointer to it is left behind
}

TEST(Source, DataColumns)
{
    Source s;
    ASSERT_TRUE(s.append(fixture("molecules.sdf")));
    void* selected = Source::getDataKey("SELECTED");
    void* label = s.getDataKey("LABEL");
    // The key comes from the name alone, whether asked through the class or through a source.
    EXPECT_EQ(selected, Source::getDataKey("SELECTED"));
    EXPECT_NE(selected, label);

    EXPECT_FALSE(s.hasData(0, label));
    // Reading a value that was never set throws, where hasData only answers false.
    EXPECT_THROW(s.getData(0, label), NexaBase::ExceptionBase);
    {
        NexaBase::ScalarAny<std::string> v("first");
        s.setDataByURId(1, label, v);
        v.setValue("changed"); // the store keeps its own copy
    }
    EXPECT_EQ(s.getDataByURId(1, label).toString(""), "first");

    s.setData(selected, NexaBase::ScalarAny<bool>(false));
    // Values set for every record, for position 5 and for id 2: with no filter, position 5 is id
    // 5, so ids 2 and 5 hold true.
    s.setData(5, selected, NexaBase::ScalarAny<bool>(true));
    s.setDataByURId(2, selected, NexaBase::ScalarAny<bool>(true));
    std::set<URId> hits =
        s.findDataByURId(Storage::Equals(selected, NexaBase::ScalarAny<bool>(true)));
    EXPECT_EQ(hits, (std::set<URId>{2, 5}));
    // Another kind of value never equals.
    EXPECT_TRUE(s.findDataByURId(Storage::Equals(selected, NexaBase::ScalarAny<int>(1))).empty());

    EvenFilter even;
    s.applyFilter(even);
    EXPECT_TRUE(s.getData(1, selected).toBool()); // position 1 is record 2
    EXPECT_THROW(
        s.setData(4, selected, NexaBase::ScalarAny<bool>(true)), NexaBase::OutOfBoundException);
    // Id 8 is past the last record even when addressed by id.
    EXPECT_THROW(s.setDataByURId(8, selected, NexaBase::ScalarAny<bool>(true)),
        NexaBase::OutOfBoundException);
    s.removeDataByURId(1, label);
    EXPECT_FALSE(s.hasDataByURId(1, label));
}

// A value given to every record at once is held once; the records keep it
// through values of their own, the removal of another's, and a second file,
// whose records come without a value.
TEST(Source, AValueForEveryRecordStaysEveryRecordsAlone)
{
    Source s;
    ASSERT_TRUE(s.append(fixture("molecules.sdf")));
    const URId records = s.base_size();
    void* selected = Source::getDataKey("SELECTED");
    // One character per record: '-' for no value, '1' for true, '0' for false.
    auto values = [&] {
        std::string out;
        for (URId id = 0; id < s.base_size(); ++id)
            out += !s.hasDataByURId(id, selected)        ? '-'
                : s.getDataByURId(id, selected).toBool() ? '1'
                                                         : '0';
        return out;
    };
    s.setData(selected, NexaBase::ScalarAny<bool>(true));
    s.setDataByURId(2, selected, NexaBase::ScalarAny<bool>(false));
    s.removeDataByURId(4, selected);
    // Traced: records 0 and 1 keep the shared true, 2 has its own false, 3 is true, 4 lost its
    // value, and the rest are true.
    EXPECT_EQ(values(), "1101-" + std::string(records - 5, '1'));
    ASSERT_TRUE(s.append(fixture("molecules.sdf")));
    // The second file's records get no value from the earlier setData.
    EXPECT_EQ(values(), "1101-" + std::string(records - 5, '1') + std::string(records, '-'));
    s.setData(selected, NexaBase::ScalarAny<bool>(false));
    // A new value for every record replaces the own values and the removal alike.
    EXPECT_EQ(values(), std::string(2 * records, '0'));
}

TEST(StoreManager, ListsTheStructureFileTypes)
{
    StoreManager& m = StoreManager::instance();
    std::set<std::string> names = m.getFileTypeNames(typeid(Compound), true, true);
    EXPECT_EQ(names, (std::set<std::string>{"MOL", "SDF", "SMILES"}));
    const FileType& sdf = m.getFileType("SDF");
    EXPECT_EQ(sdf.displayText(), "MDL SD Files");
    EXPECT_EQ(sdf.suffixes(), (std::vector<std::string>{"sdf", "sd"}));
    for (const std::string& n : names) {
        const Converter* c = m.getConverter(m.getFileType(n).formatName());
        // Every structure file type has a converter that makes ChemObj objects.
        EXPECT_NE(dynamic_cast<const ToChemObjectConverter<ChemObj>*>(c), nullptr) << n;
    }
    EXPECT_EQ(m.getConverter("CSRML"), nullptr);
    EXPECT_THROW(m.getFileType("PDF"), NexaBase::ExceptionBase);
    // An upper-case suffix still finds the SMILES type.
    EXPECT_EQ(m.getFileTypeBySuffix("SMI")->name(), "SMILES");
    EXPECT_TRUE(m.getFileTypeNames(typeid(int), true, true).empty());
}

} // namespace
