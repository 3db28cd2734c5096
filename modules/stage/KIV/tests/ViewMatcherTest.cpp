// What the page adds to the match model's calculations when a view opens:
// which pairs it matches and in what order, the progress dialog on the page
// with the views' labels, the names it has written, and the records it
// keeps for the views open. The calculations' own cases are the model's
// (model/tests/KIVMatchCalculationTest.cpp).
#include "KIVPageFixture.h"
#include "KivTestSupport.h"

#include <vector>

namespace {

using Entries = std::vector<int>;

// The hits of atoms.csrml (carbon, oxygen, nitrogen) in small.smi (methane,
// methanol, methylamine, water) and other.smi (ethanol, ammonia), row by
// row; those of a file of oxygen and nitrogen in small.smi.
const Entries SmallHits = {1, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0};
const Entries OtherHits = {1, 1, 0, 0, 0, 1};
const Entries HeteroatomsInSmall = {0, 0, 1, 0, 0, 1, 1, 0};

class ViewMatcherTest : public KIVPageTest
{
protected:
    // The dialogs of one kind, in the order they opened.
    static std::vector<ProgressRecord> titled(const ProgressCapture& progress, const QString& title)
    {
        std::vector<ProgressRecord> found;
        for (const ProgressRecord& dialog : progress.dialogs)
            if (dialog.title == title)
                found.push_back(dialog);
        return found;
    }

    // The views of a tab, in the order the page goes through them.
    template<class View>
    static std::vector<View*> viewsOf(const TabContent* tab)
    {
        std::vector<View*> views;
        for (Content* child : tab->childContents())
            if (auto* view = dynamic_cast<View*>(child))
                views.push_back(view);
        return views;
    }

    // What the match of a pair shows: its texts under the dialog on the
    // page, one a structure.
    void expectMatchDialog(
        const ProgressRecord& dialog, const QString& subgraphLabel, ChemContentView& structures)
    {
        const QString base = subgraphLabel + " versus " + structures.contentLabel() + "\n";
        QStringList texts{base};
        for (Talvo::URId id = 0; id <= structures.source()->maxURId(); ++id)
            texts << base + "Processing Structure " + QString::number(id + 1);
        EXPECT_EQ(dialog.parent, page);
        EXPECT_TRUE(dialog.cancelText.isEmpty());
        EXPECT_EQ(dialog.maximum, int(structures.source()->maxURId()));
        EXPECT_EQ(dialog.labels, texts);
    }

    static QString label(const Talvo::SharedSource& source, Talvo::URId id)
    {
        return QString::fromStdString(source->getDataByURId(id, Talvo::Source::getDataKey("LABEL"))
                                          .toString(NexaBase::Any::SEPARATOR));
    }

    const KIVMatches* currentRecord() const
    {
        return page->model().find(page->subgraphSide().matchKey(), page->compoundSide().matchKey());
    }

    std::size_t recordCount() const
    {
        std::size_t records = 0;
        for (const auto& outer : page->model().matches())
            records += outer.second.size();
        return records;
    }
};

TEST_F(ViewMatcherTest, AStructureViewBesideNoSubgraphViewHasItsNamesWritten)
{
    ProgressCapture progress;
    page->openCompFile(structureFile);
    const std::vector<ProgressRecord> names = titled(progress, "Scanning Structure Names");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].parent, page);
    EXPECT_EQ(names[0].labels,
        (QStringList{"", "Processing Structure 1 in file small.smi",
            "Processing Structure 2 in file small.smi", "Processing Structure 3 in file small.smi",
            "Processing Structure 4 in file small.smi"}));
    EXPECT_TRUE(titled(progress, "Precalculating Matches").empty());
    const Talvo::SharedSource source = page->compoundSide().source();
    EXPECT_EQ(label(source, 0), "methane");
    EXPECT_EQ(label(source, 3), "water");
    EXPECT_EQ(page->compoundSide().labelKey(), LabelKey::column());
    EXPECT_EQ(recordCount(), 0u);
}

TEST_F(ViewMatcherTest, ASubgraphViewIsMatchedWithEveryStructureViewInTheTabsOrder)
{
    page->openCompFile(structureFile);
    page->openCompFile(otherStructureFile);
    ProgressCapture progress;
    page->openCSRMLFile(subgraphFile);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    const Talvo::SharedSource subgraphs = page->subgraphSide().source();
    const std::vector<CompoundContentView*> views =
        viewsOf<CompoundContentView>(page->compoundSide().tab());
    const std::vector<ProgressRecord> matches = titled(progress, "Precalculating Matches");
    ASSERT_EQ(views.size(), 2u);
    ASSERT_EQ(matches.size(), 2u);
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(views[i]->contentLabel().toStdString());
        expectMatchDialog(matches[i], "atoms.csrml", *views[i]);
        const KIVMatches* record = page->model().find(subgraphs, views[i]->source());
        ASSERT_TRUE(record);
        const bool small = views[i]->contentLabel() == "small.smi";
        EXPECT_EQ(record->hits.entries(), small ? SmallHits : OtherHits);
        EXPECT_EQ(record->matchedSubgraphs, 3);
        EXPECT_EQ(record->matchedStructures, small ? 4 : 2);
    }
    EXPECT_TRUE(titled(progress, "Scanning Structure Names").empty());
    EXPECT_EQ(recordCount(), 2u);
    // Every subgraph is named by its nick.
    EXPECT_EQ(label(subgraphs, 0), "Carbon");
    EXPECT_EQ(label(subgraphs, 2), "Nitrogen");
}

TEST_F(ViewMatcherTest, AStructureViewIsMatchedWithEverySubgraphViewInTheTabsOrder)
{
    const QString heteroatoms = write("heteroatoms.csrml",
        "<csrml><annotationEntity id=\"SSM\" featureKey=\"substructureMatch\"/>"
        "<subgraph id=\"o\" nick=\"Oxygen\"><structure id=\"o1\"><annotation entity=\"SSM\"/>"
        "<atom id=\"a1\" element=\"O\" x=\"1\" y=\"1\"/></structure></subgraph>"
        "<subgraph id=\"n\" nick=\"Nitrogen\"><structure id=\"n1\"><annotation entity=\"SSM\"/>"
        "<atom id=\"a1\" element=\"N\" x=\"1\" y=\"1\"/></structure></subgraph></csrml>");
    page->openCSRMLFile(subgraphFile);
    page->openCSRMLFile(heteroatoms);
    ProgressCapture progress;
    page->openCompFile(structureFile);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    CompoundContentView* structures = page->currentCompoundView();
    ASSERT_TRUE(structures);
    const std::vector<CSRMLContentView*> views =
        viewsOf<CSRMLContentView>(page->subgraphSide().tab());
    const std::vector<ProgressRecord> matches = titled(progress, "Precalculating Matches");
    ASSERT_EQ(views.size(), 2u);
    ASSERT_EQ(matches.size(), 2u);
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(views[i]->contentLabel().toStdString());
        expectMatchDialog(matches[i], views[i]->contentLabel(), *structures);
        const KIVMatches* record = page->model().find(views[i]->source(), structures->source());
        ASSERT_TRUE(record);
        const bool atoms = views[i]->contentLabel() == "atoms.csrml";
        EXPECT_EQ(record->hits.entries(), atoms ? SmallHits : HeteroatomsInSmall);
        EXPECT_EQ(record->matchedSubgraphs, atoms ? 3 : 2);
        EXPECT_EQ(record->matchedStructures, atoms ? 4 : 3);
    }
    // The match copied the names: no pass of its own.
    EXPECT_TRUE(titled(progress, "Scanning Structure Names").empty());
    EXPECT_EQ(label(structures->source(), 1), "methanol");
    EXPECT_EQ(page->compoundSide().labelKey(), LabelKey::column());
}

// Views closed and opened again, on either side, are shown with their own
// file's hits, whatever address their sources get; a closed view's records
// go with it.
TEST_F(ViewMatcherTest, ViewsClosedAndOpenedAgainNeverShowAnotherFilesHits)
{
    page->openCSRMLFile(subgraphFile);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        const bool small = round % 2 == 0;
        page->openCompFile(small ? structureFile : otherStructureFile);
        ASSERT_EQ(recordCount(), 1u);
        const KIVMatches* shown = currentRecord();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->hits.entries(), small ? SmallHits : OtherHits);
        EXPECT_EQ(shown->matchedStructures, small ? 4 : 2);

        CompoundContentView* structures = page->currentCompoundView();
        page->compoundSide().tab()->removeContent(structures);
        delete structures;
        EXPECT_EQ(recordCount(), 0u);
        if (round % 3 == 2) {
            CSRMLContentView* subgraphs = page->currentSubgraphView();
            page->subgraphSide().tab()->removeContent(subgraphs);
            delete subgraphs;
            EXPECT_TRUE(page->model().matches().empty());
            page->openCSRMLFile(subgraphFile);
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

} // namespace
