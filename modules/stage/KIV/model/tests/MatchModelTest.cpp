/*
 * Drives MatchModel through a fixture that writes small labelled sources, pairs them under the
 * fixed three-by-two hit record, and reads back which ids each side's filter keeps, what is
 * highlighted, and how records are keyed and dropped. The plain fixture calls the model directly.
 * The steps fixture installs a StepRecord as the model's display, activates both sides in SetUp
 * and then clears the log, so each test sees only the steps its own calls cause. Each step is
 * logged with the model state at that moment, so a change in the model's call order shows up as a
 * reordered list.
 */
#include "model/MatchModel.h"

#include "KivTestFiles.h"
#include "MatchProgressRecord.h"
#include "model/PatternFilter.h"
#include "model/RecordLabel.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <new>
#include <utility>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<unsigned>;
using IdSet = MatchModel::IdSet;

// Short names keep each case table row on one line. The cases show the meaning: And keeps records
// containing every selected id of the other side, Or keeps those containing any, NotOr keeps those
// containing none, and None ignores the selection.
constexpr FilterEntry And = FilterEntry::ContainingAll;
constexpr FilterEntry Or = FilterEntry::ContainingAny;
constexpr FilterEntry NotOr = FilterEntry::NotContainingAny;
constexpr FilterEntry None = FilterEntry::NoFilter;

// Three subgraphs against two structures: structure 0 contains subgraphs 0
// and 2, structure 1 subgraph 2.
KIVMatches threeByTwo()
{
    KIVMatches record;
    // Rows are structures and columns are subgraphs, so set(row, col) marks which subgraphs a
    // structure contains. Row 0 reads 1,0,1 and row 1 reads 0,0,1, so subgraph 1 hits nothing.
    record.hits.resize(2, 3);
    record.hits.set(0, 0, 1);
    record.hits.set(0, 2, 1);
    record.hits.set(1, 2, 1);
    // Subgraphs 0 and 2 and both structures each have at least one hit, hence the two counts of 2.
    record.matchedSubgraphs = 2;
    record.matchedStructures = 2;
    return record;
}

// A source of labelled records, read from a SMILES file.
class MatchModelTest : public ::testing::Test
{
protected:
    Talvo::SharedSource source(const std::vector<std::string>& labels)
    {
        // The counter gives each call its own file in the temporary directory, so sources made in
        // one test never share a path.
        const std::string path = dir.filePath(QString::number(files++) + ".smi").toStdString();
        std::ofstream out(path);
        for (const std::string& label : labels)
            out << "C " << label << "\n";
        // The file is closed before append, so the source reads it fully flushed.
        out.close();
        Talvo::SharedSource s(new Talvo::Source);
        s->append(path);
        // The label is also set as data under the label column's key, because recordLabel and the
        // name filters read names from there. Ids follow the file's line order from 0.
        for (unsigned id = 0; id < labels.size(); ++id)
            s->setDataByURId(
                id, labelKey().dataKey(), NexaBase::ScalarAny<std::string>(labels[id]));
        return s;
    }

    static LabelKey labelKey() { return LabelKey::column(); }

    // The ids a source shows, in order.
    static Ids shownIds(const Talvo::SharedSource& s)
    {
        Ids ids;
        // Walks visible positions, not record ids, so hidden records are left out and the ids come
        // in display order.
        for (unsigned p = 0; p < s->size(); ++p) {
            Talvo::URId id = 0;
            // A position that does not convert adds nothing, rather than a 0 id.
            if (s->convertIndexToURId(p, id))
                ids.push_back(id);
        }
        return ids;
    }

    // The ids a name pattern under the label key keeps.
    static Ids shownUnder(LabelKey key, const QString& pattern, const Talvo::SharedSource& s)
    {
        PatternFilter filter(pattern, key);
        // Each call installs a new filter, replacing the earlier one, so the result depends only
        // on this pattern and key.
        s->applyFilter(filter);
        return shownIds(s);
    }

    // The two sources as the current pair, whose record is the one given.
    void pair(const Talvo::SharedSource& subgraphs, const Talvo::SharedSource& structures,
        const KIVMatches& record)
    {
        // The record is stored before both sides become current, so the current pair finds it.
        model.record(subgraphs, structures) = record;
        model.setCurrent(MatchModel::SubgraphSide, subgraphs);
        model.setCurrent(MatchModel::CompoundSide, structures);
    }

    // The ids a side shows after the model's filter for entry and pattern.
    Ids shown(MatchModel::Side side, FilterEntry entry, const QString& pattern,
        const Talvo::SharedSource& s)
    {
        // The filter returned below reflects this entry and pattern together with the other side's
        // selection as set by the caller.
        model.setEntry(side, entry);
        model.setPattern(side, pattern);
        s->applyFilter(*model.filter(side));
        return shownIds(s);
    }

    QTemporaryDir dir;
    int files = 0;
    MatchModel model;
};

// Writes down the steps the model tells, each with what it shows then:
// the shown ids of a filtered side, the highlight sets, the status lines.
class StepRecord : public MatchModel::Display
{
public:
    // Holds a reference to the model, which must outlive the record; every override reads the
    // model's state at the moment the model calls it.
    explicit StepRecord(const MatchModel& model) : mModel(model) { }

    QStringList steps;

    void bindRecord() override { steps << (mModel.current() ? "record" : "no record"); }
    void followSource(MatchModel::Side side) override { steps << "follow " + name(side); }
    void showHighlight() override
    {
        steps << "highlight " + ids(mModel.highlighted(MatchModel::SubgraphSide)) + " " +
                ids(mModel.highlighted(MatchModel::CompoundSide));
    }
    void showFilter(MatchModel::Side side) override
    {
        // Reads the side's source through the model, so the log shows what the installed filter
        // keeps, e.g. "filter C {0,1}" when both structures pass.
        const Talvo::SharedSource s = mModel.currentSource(side);
        MatchModel::IdSet shown;
        for (unsigned p = 0; p < s->size(); ++p) {
            Talvo::URId id = 0;
            if (s->convertIndexToURId(p, id))
                shown.insert(id);
        }
        steps << "filter " + name(side) + " " + ids(shown);
    }
    void redraw(MatchModel::Side side) override { steps << "redraw " + name(side); }
    void showEntry(MatchModel::Side side) override
    {
        // The entry is logged by its number, so an expected "entry C 4" is checked against the
        // entry the model reports afterwards.
        steps << "entry " + name(side) + " " + QString::number(int(mModel.entry(side)));
    }
    void showStatus() override
    {
        QString line = "status";
        for (MatchModel::Side side : {MatchModel::SubgraphSide, MatchModel::CompoundSide}) {
            // Each side adds loaded/selected/matched/coverage. In the expected lines, matched
            // reads -1 while that side is unfiltered, and a side with no current source reads
            // 0/0/0/0.
            const MatchModel::Status st = mModel.status(side);
            line += QString(" %1/%2/%3/%4")
                        .arg(st.loaded)
                        .arg(st.selected)
                        .arg(st.matched)
                        .arg(st.coverage);
        }
        steps << line;
    }

private:
    static QString name(MatchModel::Side side)
    {
        // One letter per side keeps expected steps short: S for the subgraph side, C for the
        // compound side.
        return side == MatchModel::SubgraphSide ? "S" : "C";
    }
    static QString ids(const MatchModel::IdSet& set)
    {
        QStringList out;
        for (unsigned id : set)
            out << QString::number(id);
        // A set {0,2} becomes "{0,2}", and an empty set becomes "{}".
        return "{" + out.join(",") + "}";
    }

    const MatchModel& mModel;
};

// The model with a current pair of three subgraphs and two structures
// (threeByTwo), its steps recorded.
class MatchModelStepsTest : public MatchModelTest
{
protected:
    void SetUp() override
    {
        // These are the same labels in the same order as the plain tests, so ids line up with
        // threeByTwo's rows and columns.
        subgraphs = source({"ring", "chain", "ether"});
        structures = source({"Propane", "PENTANE"});
        // The record is stored before activation, so activating both sides binds it as current.
        model.record(subgraphs, structures) = threeByTwo();
        // The display is set before activation so that it is attached.
        model.setDisplay(&record);
        model.activate(MatchModel::SubgraphSide, subgraphs);
        model.activate(MatchModel::CompoundSide, structures);
        // Drops the steps of SetUp's activations, so every test starts from an empty log.
        record.steps.clear();
    }

    // Only sets the SELECTED data; the model reads it as the side's selection when that side is
    // updated or activated.
    static void markSelected(const Talvo::SharedSource& s, const Ids& ids)
    {
        for (unsigned id : ids)
            s->setDataByURId(
                id, Talvo::Source::getDataKey("SELECTED"), NexaBase::ScalarAny<bool>(true));
    }

    Talvo::SharedSource subgraphs;
    Talvo::SharedSource structures;
    // Declared in the derived fixture, so the base's model already exists when this binds to it;
    // SetUp hands the model its address.
    StepRecord record{model};
};

} // namespace

TEST_F(MatchModelTest, FilterFollowsTheEntryTheOtherSelectionAndThePattern)
{
    const Talvo::SharedSource structures = source({"Propane", "PENTANE"});
    const Talvo::SharedSource subgraphs = source({"ring", "chain", "ether"});
    pair(subgraphs, structures, threeByTwo());
    struct Case
    {
        MatchModel::Side side;
        FilterEntry entry;
        IdSet otherSelection;
        QString pattern;
        Ids expected;
    };
    const MatchModel::Side S = MatchModel::SubgraphSide;
    const MatchModel::Side C = MatchModel::CompoundSide;
    // With threeByTwo, And over {0,2} keeps only structure 0. Or over {2} with "pen" keeps only
    // structure 1, PENTANE, because the pattern ignores case. NotOr over subgraph {0} on the
    // subgraph side keeps subgraph 1, the only one structure 0 lacks.
    const std::vector<Case> cases = {
        {C, And, {2}, "", {0, 1}},
        {C, And, {0, 2}, "", {0}},
        {C, NotOr, {0}, "", {1}},
        {C, And, {0, 2}, "pen", {}},
        {C, Or, {2}, "pen", {1}},
        // An empty selection acts as "No Filter": the pattern alone decides.
        {C, Or, {}, "", {0, 1}},
        {C, Or, {}, "ane", {0, 1}},
        {C, Or, {}, "p?ane", {}},
        {C, None, {0}, "PEN", {1}},
        {S, Or, {1}, "", {2}},
        {S, NotOr, {0}, "", {1}},
        {S, None, {0}, "", {0, 1, 2}},
        {S, None, {}, "e", {2}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the other side's selection and resets this side's entry and
        // pattern, so no case depends on an earlier one.
        model.selected(MatchModel::otherSide(c.side)) = c.otherSelection;
        const Talvo::SharedSource& s = c.side == S ? subgraphs : structures;
        EXPECT_EQ(c.expected, shown(c.side, c.entry, c.pattern, s))
            << c.side << " entry " << int(c.entry) << " pattern " << c.pattern.toStdString();
    }
}

TEST_F(MatchModelTest, FilterWithoutARecordReadsNoHits)
{
    const Talvo::SharedSource structures = source({"Propane", "PENTANE"});
    // Only the structure side is current, so there is no pair record. Or over subgraph {0} then
    // finds no hits and keeps nothing, while NotOr keeps every structure.
    model.setCurrent(MatchModel::CompoundSide, structures);
    model.selected(MatchModel::SubgraphSide) = {0};
    EXPECT_EQ(Ids{}, shown(MatchModel::CompoundSide, Or, "", structures));
    EXPECT_EQ((Ids{0, 1}), shown(MatchModel::CompoundSide, NotOr, "", structures));
}

TEST_F(MatchModelTest, HighlightFollowsTheSideFilteredBySelection)
{
    const Talvo::SharedSource subgraphs = source({"ring", "chain", "ether"});
    pair(subgraphs, source({"Propane", "PENTANE"}), threeByTwo());
    struct Case
    {
        FilterEntry subgraphEntry;
        FilterEntry compoundEntry;
        IdSet subgraphs;
        IdSet compounds;
        IdSet highlightedSubgraphs;
        IdSet highlightedCompounds;
    };
    // In the "neither filtered" case, subgraph {0} plus subgraph 2 (hit by structure 1) gives
    // {0,2}. Structure {1} plus structure 0 (hit by subgraph 0) gives {0,1}.
    const std::vector<Case> cases = {
        // Structures filtered: the selected subgraphs and what they hit.
        {None, And, {0}, {1}, {0}, {0}},
        {None, Or, {2}, {}, {2}, {0, 1}},
        // Subgraphs filtered: the selected structures and what hits them.
        {Or, None, {1}, {1}, {2}, {1}},
        // Neither: each side's own selection and what the other's hits.
        {None, None, {0}, {1}, {0, 2}, {0, 1}},
        {None, None, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        model.selected(MatchModel::SubgraphSide) = c.subgraphs;
        model.selected(MatchModel::CompoundSide) = c.compounds;
        model.setEntry(MatchModel::SubgraphSide, c.subgraphEntry);
        model.setEntry(MatchModel::CompoundSide, c.compoundEntry);
        // The highlight is recomputed once both selections and both entries are in place, so it
        // reflects this case alone.
        model.updateHighlight();
        EXPECT_EQ(c.highlightedSubgraphs, model.highlighted(MatchModel::SubgraphSide));
        EXPECT_EQ(c.highlightedCompounds, model.highlighted(MatchModel::CompoundSide));
    }
    // Without the current pair's record nothing is highlighted.
    model.selected(MatchModel::SubgraphSide) = {0};
    // Dropping the subgraph side's current source leaves no current pair, so both sets come back
    // empty even with subgraph 0 selected.
    model.dropCurrent(MatchModel::SubgraphSide);
    model.updateHighlight();
    EXPECT_TRUE(model.highlighted(MatchModel::SubgraphSide).empty());
    EXPECT_TRUE(model.highlighted(MatchModel::CompoundSide).empty());
}

TEST_F(MatchModelTest, StatusCountsFilteredAndCoverage)
{
    const KIVMatches record = threeByTwo();
    // Sets the entry and pattern, then asks whether the side counts as filtered at all.
    const auto filtered = [this](MatchModel::Side side, FilterEntry entry, const QString& pattern) {
        model.setEntry(side, entry);
        model.setPattern(side, pattern);
        return model.filtered(side);
    };
    // With no subgraph selected, And does not count as a filter. A pattern alone under None does
    // count.
    EXPECT_FALSE(filtered(MatchModel::CompoundSide, And, ""));
    EXPECT_TRUE(filtered(MatchModel::CompoundSide, None, "x"));
    model.selected(MatchModel::SubgraphSide) = {1};
    // Once subgraph 1 is selected, And counts as a filter, and None with no pattern still does
    // not.
    EXPECT_TRUE(filtered(MatchModel::CompoundSide, And, ""));
    EXPECT_FALSE(filtered(MatchModel::CompoundSide, None, ""));
    // The subgraph side stays unfiltered because the structure side's selection is still empty.
    EXPECT_FALSE(filtered(MatchModel::SubgraphSide, And, ""));

    // coverage is static and reads the record passed in: threeByTwo gives 2, and no record gives
    // 0.
    EXPECT_EQ(2, MatchModel::coverage(MatchModel::SubgraphSide, &record));
    EXPECT_EQ(0, MatchModel::coverage(MatchModel::CompoundSide, nullptr));
}

TEST_F(MatchModelTest, RecordsBelongToAPairOfSourcesAndGoWithEitherSource)
{
    const Talvo::SharedSource s1 = source({"a"}), s2 = source({"b"});
    const Talvo::SharedSource c1 = source({"x"}), c2 = source({"y"});
    // record creates the entry on first use and returns a reference. The 7 marks this exact
    // record, so the checks below can tell it survived the forgets.
    KIVMatches& kept = model.record(s1, c2);
    kept.matchedSubgraphs = 7;
    // Two more records share c1, so forgetting c1 has to drop both of them.
    model.record(s1, c1);
    model.record(s2, c1);
    // A null source, or a pair that was never recorded, finds nothing.
    EXPECT_EQ(nullptr, model.find(Talvo::SharedSource(), c1));
    EXPECT_EQ(nullptr, model.find(s2, c2));

    // Forgetting a structure source drops every record holding it, whatever the subgraph source,
    // and leaves s1/c2 at the same address.
    model.forget(MatchModel::CompoundSide, c1);
    EXPECT_EQ(nullptr, model.find(s1, c1));
    EXPECT_EQ(nullptr, model.find(s2, c1));
    ASSERT_EQ(&kept, model.find(s1, c2));
    EXPECT_EQ(7, kept.matchedSubgraphs);

    // Forgetting on the subgraph side drops records by their first source in the same way.
    model.forget(MatchModel::SubgraphSide, s1);
    EXPECT_EQ(nullptr, model.find(s1, c2));

    // An empty or missing source gets no record.
    const Talvo::SharedSource empty(new Talvo::Source);
    // Neither call leaves a record: one source has no records and the other is null, as the two
    // finds below confirm.
    model.calculate(empty, c2, QString(), labelKey(), MatchProgress::Opener());
    model.calculate(s2, Talvo::SharedSource(), QString(), labelKey(), MatchProgress::Opener());
    EXPECT_EQ(nullptr, model.find(empty, c2));
    EXPECT_EQ(nullptr, model.find(s2, c2));
}

// A source made where a freed one stood, as the allocator may place it,
// finds none of the freed one's records; those go once their source is gone.
TEST_F(MatchModelTest, ASourceAtAFreedSourcesAddressFindsNoneOfItsRecords)
{
    // Raw storage for one Source, so that two sources can be built at the very same address in
    // turn.
    alignas(Talvo::Source) unsigned char place[sizeof(Talvo::Source)];
    // Each call constructs a Source in that storage. The deleter only runs the destructor, because
    // the storage is this local array and must not be freed.
    const auto at = [&place] {
        return Talvo::SharedSource(
            new (place) Talvo::Source, [](Talvo::Source* gone) { gone->~Source(); });
    };
    const Talvo::SharedSource kept = source({"x"});
    for (MatchModel::Side side : {MatchModel::SubgraphSide, MatchModel::CompoundSide}) {
        SCOPED_TRACE(side == MatchModel::SubgraphSide ? "subgraphs" : "structures");
        // Puts the placed source on the side under test and the surviving kept source on the other
        // side.
        const auto pair = [side, &kept](const Talvo::SharedSource& placed) {
            return side == MatchModel::SubgraphSide ? std::make_pair(placed, kept)
                                                    : std::make_pair(kept, placed);
        };
        {
            // The block ends this placed source's life before the next one is built on the same
            // storage.
            const auto before = pair(at());
            model.record(before.first, before.second).matchedStructures = 5;
        }

        const Talvo::SharedSource fresh = at();
        // Confirms the address really was reused; without that, the checks below would prove
        // nothing.
        ASSERT_EQ(static_cast<void*>(place), static_cast<void*>(fresh.get()));
        const auto after = pair(fresh);
        EXPECT_EQ(nullptr, model.find(after.first, after.second));
        // The new record has default counts, not the 5 written under the freed source.
        EXPECT_EQ(0, model.record(after.first, after.second).matchedStructures);
        // Making that record dropped the freed source's.
        std::size_t records = 0;
        // Counts across every inner map of matches(), so a leftover record under any key would
        // raise the total.
        for (const auto& outer : model.matches())
            records += outer.second.size();
        EXPECT_EQ(1u, records);
        // Forgetting the last record leaves matches() empty, so the next side's pass starts from
        // nothing.
        model.forget(side, fresh);
        EXPECT_TRUE(model.matches().empty());
    }
}

TEST_F(MatchModelTest, SubgraphLabelsNameEveryRecordIdWhateverTheFilter)
{
    Talvo::SharedSource subgraphs(new Talvo::Source);
    subgraphs->append(
        writeFile(dir, QStringLiteral("s.xml"), csrmlText({"Alpha", "", "Gamma"})).toStdString());
    // base_size counts every record read from the file, the unnamed second one included.
    ASSERT_EQ(3u, subgraphs->base_size());
    // Only "Gamma" is shown: the labels of the hidden records are written too.
    subgraphs->setDataByURId(2, labelKey().dataKey(), NexaBase::ScalarAny<std::string>("Gamma"));
    subgraphs->applyFilter(*std::make_unique<PatternFilter>(QStringLiteral("Gam"), labelKey()));
    ASSERT_EQ(1u, subgraphs->size());

    // The expected labels cover all three ids, the hidden ones included. The unnamed id 1 reads
    // "Subgraph #2", its id plus one, and the named records keep their names.
    MatchModel::writeSubgraphLabels(*subgraphs, MatchProgress::Idle());
    EXPECT_EQ(QStringLiteral("Alpha"), recordLabel(*subgraphs, 0, labelKey()));
    EXPECT_EQ(QStringLiteral("Subgraph #2"), recordLabel(*subgraphs, 1, labelKey()));
    EXPECT_EQ(QStringLiteral("Gamma"), recordLabel(*subgraphs, 2, labelKey()));
}

TEST_F(MatchModelTest, WithoutALabelColumnNoRecordHasAName)
{
    const Talvo::SharedSource s = source({"Alpha", "Beta"});
    // column() is a set key and a default LabelKey is not; the fixture's labelKey is column().
    EXPECT_TRUE(LabelKey::column().isSet());
    EXPECT_EQ(LabelKey::column(), labelKey());
    EXPECT_FALSE(LabelKey().isSet());
    EXPECT_NE(LabelKey(), labelKey());

    EXPECT_EQ(QStringLiteral("Alpha"), recordLabel(*s, 0, labelKey()));
    // Under an unset key the label reads empty, even though the record has a name.
    EXPECT_EQ(QString(), recordLabel(*s, 0, LabelKey()));
    // A name pattern finds nothing under no label column; no pattern keeps all.
    EXPECT_EQ(Ids{}, shownUnder(LabelKey(), QStringLiteral("Al"), s));
    EXPECT_EQ((Ids{0, 1}), shownUnder(LabelKey(), QString(), s));
    // Under the column key, "Al" keeps only Alpha.
    EXPECT_EQ(Ids{0}, shownUnder(labelKey(), QStringLiteral("Al"), s));
}

TEST_F(MatchModelStepsTest, ANewCurrentSourceReachesBothSidesInOrder)
{
    // The subgraph side comes first, its selection read from its column.
    markSelected(subgraphs, {2});
    // The log order is: bind the record, follow the side, highlight, filter this side then the
    // other, then status. The structure side shows matched 2 because both structures contain
    // subgraph 2.
    model.activate(MatchModel::SubgraphSide, subgraphs);
    EXPECT_EQ((QStringList{"record", "follow S", "highlight {2} {0,1}", "filter S {0,1,2}",
                  "filter C {0,1}", "status 3/1/-1/2 2/0/2/2"}),
        record.steps);
    // The pair's record is what becomes current.
    EXPECT_EQ(&model.record(subgraphs, structures), model.current());

    // A structure view without a record: nothing is matched or highlighted.
    record.steps.clear();
    // Water pairs with no record. The structure filter keeps nothing, and both coverages read 0,
    // while the subgraph selection of 1 stays.
    const Talvo::SharedSource other = source({"Water"});
    model.activate(MatchModel::CompoundSide, other);
    EXPECT_EQ((QStringList{"no record", "follow C", "highlight {} {}", "filter C {}",
                  "filter S {0,1,2}", "status 3/1/-1/0 1/0/0/0"}),
        record.steps);

    // No current view on the structure side: its filter and status rest.
    record.steps.clear();
    // With a null structure source there is no structure filter step. The structure status is all
    // zeros and the subgraph coverage reads -1.
    model.activate(MatchModel::CompoundSide, Talvo::SharedSource());
    EXPECT_EQ((QStringList{"no record", "follow C", "highlight {} {}", "filter S {0,1,2}",
                  "status 3/1/-1/-1 0/0/0/0"}),
        record.steps);
    // The side without a source has no label key, while the subgraph side keeps the column.
    EXPECT_FALSE(model.labelKey(MatchModel::CompoundSide).isSet());
    EXPECT_EQ(LabelKey::column(), model.labelKey(MatchModel::SubgraphSide));
}

TEST_F(MatchModelStepsTest, ASelectionReachesTheOtherSideAsItIsFiltered)
{
    const MatchModel::Side S = MatchModel::SubgraphSide;
    const MatchModel::Side C = MatchModel::CompoundSide;
    struct Case
    {
        const char* what;
        MatchModel::Side side;
        FilterEntry subgraphEntry;
        FilterEntry compoundEntry;
        MatchModel::Selection selection;
        QStringList steps;
    };
    // Subgraph 2 or structure 1 selected in the grid; select all on either
    // side selects every record.
    const std::vector<Case> cases = {
        {"structures filtered", S, None, And, MatchModel::SelectedInGrid,
            {"highlight {2} {0,1}", "filter C {0,1}", "status 3/1/-1/2 2/0/2/2"}},
        {"structures filtered, select all", S, None, And, MatchModel::SelectAll,
            {"highlight {0,1,2} {0,1}", "redraw S", "filter C {}", "status 3/3/-1/2 2/0/0/2"}},
        {"neither filtered", S, None, None, MatchModel::SelectedInGrid,
            {"highlight {2} {0,1}", "redraw C", "status 3/1/-1/2 2/0/-1/2"}},
        {"neither filtered, a structure", C, None, None, MatchModel::SelectedInGrid,
            {"highlight {2} {1}", "redraw S", "status 3/0/-1/2 2/1/-1/2"}},
        {"the selecting side filtered", C, None, And, MatchModel::SelectedInGrid,
            {"highlight {} {}", "status 3/0/-1/2 2/1/-1/2"}},
        {"subgraphs filtered, select none", C, Or, None, MatchModel::SelectNone,
            {"highlight {} {}", "redraw C", "filter S {0,1,2}", "status 3/0/-1/2 2/0/-1/2"}},
    };
    // Under select all on the subgraph side, all three subgraphs are selected. Subgraph 1 hits
    // nothing, so And keeps no structure and the filter logs {}; "redraw S" appears because that
    // side's own selection changed. When neither side filters, the other side is redrawn instead
    // of filtered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears every record's SELECTED flag on both sources, so the previous case's marks do not
        // carry over.
        for (const Talvo::SharedSource& s : {subgraphs, structures})
            s->setData(Talvo::Source::getDataKey("SELECTED"), NexaBase::ScalarAny<bool>(false));
        markSelected(c.side == S ? subgraphs : structures, c.side == S ? Ids{2} : Ids{1});
        // Both sides reread their selection from the flags before the entries are set, so select
        // starts from this case's state.
        model.updateSelection(S);
        model.updateSelection(C);
        model.setEntry(S, c.subgraphEntry);
        model.setEntry(C, c.compoundEntry);
        // Discards the steps of the setup calls, so only select's steps are compared.
        record.steps.clear();
        model.select(c.side, c.selection);
        EXPECT_EQ(c.steps, record.steps);
    }
}

TEST_F(MatchModelStepsTest, ALongSelectionCountsItsStepsAndWithoutASourceNothingRuns)
{
    MatchProgressRecord progress;
    RecordingMatchProgress counts(progress);
    int idles = 0;
    model.select(
        MatchModel::CompoundSide, MatchModel::SelectInvert, &counts, [&idles] { ++idles; });
    // The last value set is SelectionSteps - 1, the final step when counting from 0.
    EXPECT_EQ(MatchModel::SelectionSteps - 1, progress.lastValue);
    // Inverting the empty structure selection selects both structures; the idle callback is never
    // called here.
    EXPECT_EQ((IdSet{0, 1}), model.selected(MatchModel::CompoundSide));
    EXPECT_EQ(0, idles);

    record.steps.clear();
    model.activate(MatchModel::CompoundSide, Talvo::SharedSource());
    // The clear after activating a null structure source leaves only select's effect, and with no
    // source select logs nothing.
    record.steps.clear();
    model.select(MatchModel::CompoundSide, MatchModel::SelectAll);
    EXPECT_TRUE(record.steps.empty());
}

TEST_F(MatchModelStepsTest, AnEntryOrAPatternReachesTheOtherSideInOrder)
{
    // Structures filtered by the selected subgraph 2 at the start.
    markSelected(subgraphs, {2});
    // The subgraph selection {2} is read while the structure side keeps its starting entry, so
    // structures start filtered.
    model.updateSelection(MatchModel::SubgraphSide);

    // A selection filter on the subgraph side ends the structures'.
    markSelected(structures, {1});
    model.updateSelection(MatchModel::CompoundSide);
    // The structure side's entry is set to None first, logged by its number. The highlight then
    // follows the now-filtered subgraph side: the selected structure 1 and subgraph 2, its only
    // hit.
    model.chooseEntry(MatchModel::SubgraphSide, Or);
    EXPECT_EQ((QStringList{"entry C 4", "highlight {2} {1}", "filter C {0,1}", "filter S {2}",
                  "status 3/1/1/2 2/1/-1/2"}),
        record.steps);
    EXPECT_EQ(None, model.entry(MatchModel::CompoundSide));

    // An entry that filters by no selection leaves the other side as it is.
    record.steps.clear();
    // None needs no selection, so the structure side is left alone: there is no entry, highlight
    // or structure filter step.
    model.chooseEntry(MatchModel::SubgraphSide, None);
    EXPECT_EQ((QStringList{"filter S {0,1,2}", "status 3/1/-1/2 2/1/-1/2"}), record.steps);

    record.steps.clear();
    // A pattern change refilters only its own side. "pen" keeps PENTANE, so the structure side's
    // matched count becomes 1.
    model.changePattern(MatchModel::CompoundSide, QStringLiteral("pen"));
    EXPECT_EQ((QStringList{"filter C {1}", "status 3/1/-1/2 2/1/1/2"}), record.steps);
    EXPECT_EQ(QStringLiteral("pen"), model.pattern(MatchModel::CompoundSide));
}

TEST_F(MatchModelStepsTest, ClosingTheCurrentViewLeavesThePairAndItsRecord)
{
    const Talvo::SharedSource other = source({"Water"});
    // Adds a record pairing the subgraphs with a structure source that is not current.
    model.record(subgraphs, other);

    // Another structure view closes: its record goes, the pair stays.
    model.close(MatchModel::CompoundSide, other, false);
    EXPECT_TRUE(record.steps.empty());
    EXPECT_EQ(nullptr, model.find(subgraphs, other));
    ASSERT_NE(nullptr, model.current());

    // Closing the current structure view with true unbinds the record, logged as "no record", and
    // drops it.
    model.close(MatchModel::CompoundSide, structures, true);
    EXPECT_EQ((QStringList{"no record"}), record.steps);
    EXPECT_EQ(nullptr, model.current());
    EXPECT_EQ(nullptr, model.find(subgraphs, structures));
    // The closed view's source is held until the next one is current.
    EXPECT_EQ(structures, model.heldSource(MatchModel::CompoundSide));
    // While held, the source is no longer current, and the side has no match key.
    EXPECT_EQ(nullptr, model.currentSource(MatchModel::CompoundSide));
    EXPECT_EQ(nullptr, model.matchKey(MatchModel::CompoundSide));
}
