// The match page: construction, opening and matching, selection, filters,
// highlighting and drag and drop.
#include "KIVPageFixture.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include <NexaBase/Any.h>
#include "page/KIVActionVocabulary.h"
#include <ZOF/Controllers/IndexNavigationController.h>
#include <ZOF/Controllers/ScrollBarController.h>

#include <QtTalvo/ChemGridView.h>
#include <Talvo/PropertyManager.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <QUrl>

#include <string>

namespace {

using Ids = std::vector<unsigned>;
using IdSet = KIVMatchContent::IdSet;

TEST_F(KIVPageTest, StartsWithNothingToFilterOrSelect)
{
    EXPECT_EQ(QStringLiteral("Subgraph\nMatch"), page->contentLabel());
    // Passes only while the window holds the page; otherwise indexOf is negative and the
    // comparison becomes 2 against 0.
    EXPECT_EQ(2, window->indexOf(page) >= 0 ? 2 : 0);
    EXPECT_FALSE(page->subgraphSide().filterFrame()->isEnabled());
    EXPECT_FALSE(page->compoundSide().filterFrame()->isEnabled());
    EXPECT_FALSE(page->subgraphSide().patternFrame()->isEnabled());
    EXPECT_FALSE(page->compoundSide().patternFrame()->isEnabled());
    EXPECT_TRUE(page->subgraphSide().statusFrame()->isHidden());
    EXPECT_TRUE(page->compoundSide().statusFrame()->isHidden());
    for (TabContent* tab : {page->subgraphSide().tab(), page->compoundSide().tab()})
        for (const char* type :
            {ActionType::SELECT_ALL, ActionType::SELECT_NONE, ActionType::SELECT_INVERT})
            EXPECT_FALSE(tabAction(tab, type)->isEnabled()) << type;
    for (const char* category : {"COMPOUNDS", "COMPOUND_LABELS", "SUBGRAPH_LABELS"})
        EXPECT_FALSE(saveAction(category)->isEnabled()) << category;
    // Of the page's actions, only the WELCOME_ACTION ones are checked; they are enabled before any
    // file is open.
    for (Action* a : page->Content::actions(true))
        if (a->type() == QLatin1String(ActionType::WELCOME_ACTION)) {
            EXPECT_TRUE(a->isEnabled());
            EXPECT_EQ(Action::ScopeGlobal, a->scope());
        }
    auto* subgraphVoid = qobject_cast<QPushButton*>(page->subgraphSide().tab()->voidWidget());
    auto* compoundVoid = qobject_cast<QPushButton*>(page->compoundSide().tab()->voidWidget());
    ASSERT_TRUE(subgraphVoid && compoundVoid);
    EXPECT_EQ(QStringLiteral("Open Subgraph File ..."), subgraphVoid->text());
    EXPECT_EQ(QStringLiteral("Open Structure File ..."), compoundVoid->text());
    // The structure filter (by selected subgraphs) stands under the subgraphs.
    EXPECT_TRUE(page->filtersSwitched());
    EXPECT_TRUE(page->subgraphSide().tab()->isAncestorOf(page->compoundSide().filterFrame()));
    EXPECT_TRUE(page->compoundSide().tab()->isAncestorOf(page->subgraphSide().filterFrame()));
    EXPECT_EQ(0, page->compoundSide().filterFrame()->comboBox()->currentIndex());
    // Subgraph filter entry 4 is the one under which nothing is filtered, as the highlighting test
    // shows. The structure side starts at entry 0, "Containing All".
    EXPECT_EQ(4, page->subgraphSide().filterFrame()->comboBox()->currentIndex());
}

TEST_F(KIVPageTest, SwitchingTheFilterFramesTwiceRestoresThem)
{
    // After one switch each filter frame stands in its own side's tab.
    page->switch_selection_filters();
    EXPECT_FALSE(page->filtersSwitched());
    EXPECT_TRUE(page->subgraphSide().tab()->isAncestorOf(page->subgraphSide().filterFrame()));
    EXPECT_TRUE(page->compoundSide().tab()->isAncestorOf(page->compoundSide().filterFrame()));
    // Through the frame's own signal, as its context menu entry sends it.
    emit page->subgraphSide().filterFrame()->switch_me();
    EXPECT_TRUE(page->filtersSwitched());
    EXPECT_TRUE(page->subgraphSide().tab()->isAncestorOf(page->compoundSide().filterFrame()));
    EXPECT_TRUE(page->compoundSide().tab()->isAncestorOf(page->subgraphSide().filterFrame()));
}

TEST_F(KIVPageTest, ColourTableIsStableAndWithinItsRanges)
{
    // A second page must build an identical table, so the colours cannot differ from one instance
    // to the next.
    KIVMatchContent other;
    ASSERT_EQ(1000u, page->colors().size());
    EXPECT_EQ(page->colors(), other.colors());
    for (const QColor& c : page->colors()) {
        EXPECT_EQ(0, c.hsvHue() % 6);
        EXPECT_GE(c.hsvSaturation(), 80);
        EXPECT_LE(c.hsvSaturation(), 119);
        EXPECT_GE(c.value(), 160);
        EXPECT_LE(c.value(), 219);
        EXPECT_EQ(255, c.alpha());
    }
}

TEST_F(KIVPageTest, EveryNewPairIsMatchedInEitherOrder)
{
    for (bool subgraphsFirst : {true, false}) {
        // Each order runs on a fresh page, so matches already made on the fixture's page do not
        // mix in.
        KIVMatchContent* fresh = new KIVMatchContent(nullptr);
        window->addContent(fresh);
        if (subgraphsFirst)
            fresh->openCSRMLFile(subgraphFile);
        fresh->openCompFile(structureFile);
        fresh->openCompFile(otherStructureFile);
        if (!subgraphsFirst)
            fresh->openCSRMLFile(subgraphFile);
        // One subgraph file gives one outer entry, and two structure files give two inner entries.
        // The inner keys are locked to reach their sources.
        ASSERT_EQ(1u, fresh->model().matches().size()) << subgraphsFirst;
        const auto& inner = fresh->model().matches().begin()->second;
        ASSERT_EQ(2u, inner.size());
        for (const auto& entry : inner) {
            const KIVMatches& m = entry.second;
            if (entry.first.lock()->path() == structureFile.toStdString()) {
                // 12 values cover 3 subgraphs against 4 structures. The counts say every subgraph
                // hits some structure and every structure is hit.
                EXPECT_EQ((std::vector<int>{1, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0}), m.hits.entries());
                EXPECT_EQ(3, m.matchedSubgraphs);
                EXPECT_EQ(4, m.matchedStructures);
            } else {
                // 6 values cover the same 3 subgraphs against the second file's 2 structures.
                EXPECT_EQ((std::vector<int>{1, 1, 0, 0, 0, 1}), m.hits.entries());
            }
        }
        // Structure labels are the names; subgraph labels the nicks, for
        // every record id.
        void* label = Talvo::Source::getDataKey("LABEL");
        EXPECT_EQ("ethanol",
            fresh->compoundSide().source()->getDataByURId(0, label).toString(
                NexaBase::Any::SEPARATOR));
        EXPECT_EQ("Nitrogen",
            fresh->subgraphSide().source()->getDataByURId(2, label).toString(
                NexaBase::Any::SEPARATOR));
    }
}

TEST_F(KIVPageTest, ClosingAStructureViewRemovesOnlyItsRecord)
{
    page->openCSRMLFile(subgraphFile);
    page->openCompFile(structureFile);
    page->openCompFile(otherStructureFile);
    CompoundContentView* last = page->currentCompoundView();
    // The shared source is held so that its key can still be looked up after the view is removed.
    const Talvo::SharedSource lastSource = last->source();
    // Removing the view does not delete it; the test deletes it itself at the end.
    page->compoundSide().tab()->removeContent(last);
    ASSERT_EQ(1u, page->model().matches().begin()->second.size());
    EXPECT_EQ(0u, page->model().matches().begin()->second.count(lastSource));
    EXPECT_NE(last, page->currentCompoundView());
    ASSERT_TRUE(page->currentCompoundView());
    // The view that becomes current belongs to the first structure file, with its 4 records.
    EXPECT_EQ(4u, page->compoundSide().source()->base_size());
    delete last;
}

TEST_F(KIVPageTest, OpeningSomethingUnreadableLeavesNoView)
{
    page->openCSRMLFile(files.filePath("missing.csrml"));
    const QString empty = write("empty.csrml", "<csrml/>");
    page->openCSRMLFile(empty);
    EXPECT_EQ(0, page->subgraphSide().tab()->count());
    // The two failed opens leave a single error between them and no match entry.
    EXPECT_EQ(1, errors.size());
    EXPECT_TRUE(page->model().matches().empty());
}

TEST_F(KIVPageTest, StatusLinesAndEnableRules)
{
    page->openCSRMLFile(subgraphFile);
    EXPECT_EQ(QStringLiteral("Subgraphs <nobr>Loaded: <b>3</b></nobr>&nbsp;&nbsp; <nobr>Selected: "
                             "<b>0</b></nobr>&nbsp;&nbsp;"),
        page->subgraphSide().statusFrame()->text());
    EXPECT_FALSE(page->subgraphSide().statusFrame()->isHidden());
    EXPECT_TRUE(page->subgraphSide().patternFrame()->isEnabled());
    // The subgraph filter stays disabled until structures are loaded too, since it filters by the
    // other side.
    EXPECT_FALSE(page->subgraphSide().filterFrame()->isEnabled());
    page->openCompFile(structureFile);
    EXPECT_TRUE(page->subgraphSide().filterFrame()->isEnabled());
    EXPECT_TRUE(page->compoundSide().filterFrame()->isEnabled());

    struct Case
    {
        Ids selected;
        bool all, none;
    };
    TabContent* tab = page->subgraphSide().tab();
    // With none selected, Select All is on and Select None off. With all three selected it is the
    // reverse. With one selected both are on. Invert and saving subgraph names stay enabled
    // throughout.
    for (const Case& c :
        {Case{{}, true, false}, Case{{0, 1, 2}, false, true}, Case{{1}, true, true}}) {
        // The last case leaves subgraph 1, Oxygen, selected for the checks after the loop.
        select(page->subgraphSide().source(), c.selected);
        page->slot_select_ext_subgraphs();
        EXPECT_EQ(c.all, tabAction(tab, ActionType::SELECT_ALL)->isEnabled()) << c.selected.size();
        EXPECT_EQ(c.none, tabAction(tab, ActionType::SELECT_NONE)->isEnabled())
            << c.selected.size();
        EXPECT_TRUE(tabAction(tab, ActionType::SELECT_INVERT)->isEnabled());
        EXPECT_TRUE(saveAction("SUBGRAPH_LABELS")->isEnabled());
    }
    // Oxygen selected, structures filtered by "Containing All": methanol
    // and water pass.
    EXPECT_EQ((Ids{1, 3}), shown(page->compoundSide().source()));
    // Matched and Coverage appear once a selection filters this side; the subgraph line gains
    // Coverage but not Matched.
    EXPECT_EQ(
        QStringLiteral("Structures <nobr>Loaded: <b>4</b></nobr>&nbsp;&nbsp; <nobr>Selected: "
                       "<b>0</b></nobr>&nbsp;&nbsp; <nobr>Matched: <b>2</b></nobr>&nbsp;&nbsp; "
                       "<nobr>Coverage: <b>4</b></nobr>"),
        page->compoundSide().statusFrame()->text());
    EXPECT_EQ(QStringLiteral("Subgraphs <nobr>Loaded: <b>3</b></nobr>&nbsp;&nbsp; <nobr>Selected: "
                             "<b>1</b></nobr>&nbsp;&nbsp; <nobr>Coverage: <b>3</b></nobr>"),
        page->subgraphSide().statusFrame()->text());
}

// The status lines keep their height when counts appear and change: no box
// above them moves, so that a second click lands where the first did.
TEST_F(KIVPageTest, NoControlMovesWhenTheCountsAppearOrChange)
{
    // The window is shown at a fixed size so that the widgets get real geometry.
    window->resize(1200, 800);
    window->show();
    page->openCSRMLFile(HELP_DIR "/kiv_sample_csrml.xml");
    page->openCompFile(HELP_DIR "/kiv_sample_structures.sdf");
    const MatchSide* const sides[] = {&page->subgraphSide(), &page->compoundSide()};
    // Collects six rectangles, in window coordinates: the pattern edit, filter combo and status
    // frame of each side.
    auto boxes = [&] {
        // A new text's layout takes more than one pass of the events.
        for (int pass = 0; pass < 5; ++pass) {
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
        std::vector<QRect> rects;
        for (const MatchSide* side : sides)
            for (QWidget* box : std::initializer_list<QWidget*>{side->patternFrame()->lineEdit(),
                     side->filterFrame()->comboBox(), side->statusFrame()})
                rects.emplace_back(box->mapTo(window.get(), QPoint()), box->size());
        return rects;
    };
    const std::vector<QRect> before = boxes();
    for (const MatchSide* side : sides)
        ASSERT_FALSE(side->statusFrame()->text().contains(QStringLiteral("Matched"))) << side;

    // A subgraph name pattern and a selected subgraph: both sides count the
    // records they show.
    QTest::keyClicks(page->subgraphSide().patternFrame()->lineEdit(), QStringLiteral("o"));
    select(page->subgraphSide().source(), {1});
    page->slot_select_ext_subgraphs();
    for (const MatchSide* side : sides)
        EXPECT_TRUE(side->statusFrame()->text().contains(QStringLiteral("Matched"))) << side;
    EXPECT_EQ(before, boxes());

    // Selecting all twelve changes the counts again; the geometry must still match the first
    // snapshot.
    select(page->subgraphSide().source(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    page->slot_select_ext_subgraphs();
    EXPECT_EQ(before, boxes());
}

TEST_F(KIVPageTest, InvertRightAfterOpeningSelectsEverything)
{
    page->openCompFile(structureFile);
    // With nothing selected yet, Invert selects all four records.
    EXPECT_NO_THROW(page->slot_select_inv_compounds());
    EXPECT_EQ((IdSet{0, 1, 2, 3}), page->compoundSide().selected());
    page->slot_select_non_compounds();
    EXPECT_TRUE(page->compoundSide().selected().empty());
}

TEST_F(KIVPageTest, SelectAllReachesHiddenRecordsAndInvertOnlyShownOnes)
{
    page->openCompFile(structureFile);
    page->compoundSide().patternFrame()->lineEdit()->setText(QStringLiteral("meth"));
    page->compound_pattern_changed(QString());
    EXPECT_EQ((Ids{0, 1, 2}), shown(page->compoundSide().source()));
    page->slot_select_all_compounds();
    // Select All also reaches record 3, which the pattern hides.
    EXPECT_EQ((IdSet{0, 1, 2, 3}), page->compoundSide().selected());
    select(page->compoundSide().source(), {0, 3});
    page->slot_select_inv_compounds();
    // Invert flips only the shown records 0, 1 and 2, so {0,3} becomes {1,2}, and hidden record 3
    // keeps its selection, giving {1,2,3}.
    EXPECT_EQ((IdSet{1, 2, 3}), page->compoundSide().selected());
}

TEST_F(KIVPageTest, OnlyOneSideIsFilteredBySelectionAtATime)
{
    page->openCSRMLFile(subgraphFile);
    page->openCompFile(structureFile);
    // The spy counts the subgraph frame's signal over both choices below, and exactly one emission
    // is expected.
    QSignalSpy subgraphSignals(page->subgraphSide().filterFrame(), SIGNAL(filter_changed(int)));
    choose(page->subgraphSide().filterFrame(), 2);
    // Choosing a subgraph-side filter turns the structure side's filter off (entry 4), and
    // choosing on the structure side does the same in return.
    EXPECT_EQ(4, page->compoundSide().filterFrame()->comboBox()->currentIndex());
    choose(page->compoundSide().filterFrame(), 0);
    EXPECT_EQ(4, page->subgraphSide().filterFrame()->comboBox()->currentIndex());
    EXPECT_EQ(1, subgraphSignals.count());
    EXPECT_TRUE(page->compoundsFilteredBySubgraphSelection());
    EXPECT_FALSE(page->subgraphsFilteredByCompoundSelection());
}

TEST_F(KIVPageTest, AnEmptySelectionActsAsNoFilter)
{
    page->openCSRMLFile(subgraphFile);
    page->openCompFile(structureFile);
    for (int entry = 0; entry < 4; ++entry) {
        choose(page->compoundSide().filterFrame(), entry);
        // No subgraph is selected, so every filter entry shows all four structures.
        EXPECT_EQ((Ids{0, 1, 2, 3}), shown(page->compoundSide().source())) << entry;
    }
    // With a pattern it filters by name alone.
    page->compoundSide().patternFrame()->lineEdit()->setText(QStringLiteral("WAT"));
    page->compound_pattern_changed(QString());
    // "WAT" matches water, id 3, so the pattern ignores case.
    EXPECT_EQ((Ids{3}), shown(page->compoundSide().source()));
}

TEST_F(KIVPageTest, HighlightFollowsTheFilteredSide)
{
    page->openCSRMLFile(subgraphFile);
    page->openCompFile(structureFile);

    // Structures filtered by subgraphs: the selected subgraphs and what they hit.
    choose(page->compoundSide().filterFrame(), 1);
    select(page->subgraphSide().source(), {2});
    page->slot_select_ext_subgraphs();
    EXPECT_EQ((IdSet{2}), page->subgraphSide().highlighted());
    EXPECT_EQ((IdSet{2}), page->compoundSide().highlighted());
    // Subgraph 2 hits only structure 2, so that is the only structure shown and highlighted.
    EXPECT_EQ((Ids{2}), shown(page->compoundSide().source()));

    // Subgraphs filtered by structures: the selected structures and what they contain.
    choose(page->subgraphSide().filterFrame(), 1);
    select(page->compoundSide().source(), {3});
    page->slot_select_ext_compounds();
    EXPECT_EQ((IdSet{3}), page->compoundSide().highlighted());
    EXPECT_EQ((IdSet{1}), page->subgraphSide().highlighted());
    // Structure 3 contains only subgraph 1, so subgraph 1 is the only one shown.
    EXPECT_EQ((Ids{1}), shown(page->subgraphSide().source()));

    // Neither side filtered: both selections and what they reach.
    choose(page->subgraphSide().filterFrame(), 4);
    // Choosing entry 4 on the subgraph side shows every structure again.
    EXPECT_EQ((Ids{0, 1, 2, 3}), shown(page->compoundSide().source()));
    EXPECT_EQ((IdSet{2}), page->subgraphSide().selected());
    page->slot_select_ext_subgraphs();
    // Highlights join both sides. Structures get the selected 3 plus 2, hit by subgraph 2.
    // Subgraphs get the selected 2 plus 1, contained in structure 3.
    EXPECT_EQ((IdSet{2, 3}), page->compoundSide().highlighted());
    EXPECT_EQ((IdSet{1, 2}), page->subgraphSide().highlighted());
}

// The number of property keys made so far, read from a fresh key's id.
unsigned keysMade()
{
    // The counter makes every probe name new, so each call registers one more key. The difference
    // between two calls is the keys made in between plus one for the probe.
    static int probes = 0;
    return Talvo::PropertyManager::instance()
        .getReadPropertyKey("kiv_test_probe_" + std::to_string(++probes))
        .id();
}

// Select all in a file of thousands of alike subgraphs, every structure
// drawn with all of them highlighted, makes a matched-group key for their
// one class, not one per subgraph.
TEST_F(KIVPageTest, SelectAllMakesAGroupKeyPerClassOfAlikeSubgraphs)
{
    std::string many = "<csrml>";
    // 3000 identical single-carbon subgraphs.
    for (int i = 0; i < 3000; ++i)
        many += "<subgraph><structure><atom element=\"C\"/></structure></subgraph>";
    page->openCompFile(structureFile);
    page->openCSRMLFile(write("alike.xml", QByteArray::fromStdString(many + "</csrml>")));
    window->resize(1200, 800);
    window->setCurrentContent(page);
    window->show();
    // Waiting until the window is exposed lets the forced repaint below actually draw, and drawing
    // is where group keys are made.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    const unsigned before = keysMade();
    page->slot_select_all_subgraphs();
    page->currentCompoundView()->gridView()->repaint();
    EXPECT_EQ(3000u, page->subgraphSide().highlighted().size());
    EXPECT_EQ((IdSet{0, 1, 2}), page->compoundSide().highlighted());
    // Fewer than 10 new keys, far below one per subgraph.
    EXPECT_LT(keysMade() - before, 10u);
}

TEST_F(KIVPageTest, DroppedFilesOpenInTheirTab)
{
    const QString text = write("notes.txt", "hello");
    struct Case
    {
        QString path;
        bool accepted;
        int subgraphViews, compoundViews;
    };
    const Case cases[] = {
        {subgraphFile, true, 1, 0}, {structureFile, true, 1, 1}, {text, false, 1, 1}};
    for (const Case& c : cases) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(c.path)});
        // The drag-enter event goes straight to the page; its acceptance says whether the page
        // takes the file.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page, &enter);
        EXPECT_EQ(c.accepted, enter.isAccepted()) << c.path.toStdString();
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page, &drop);
        // Qt hands a drop only to a widget that took the drag.
        if (c.accepted) {
            EXPECT_TRUE(drop.isAccepted()) << c.path.toStdString();
        }
        EXPECT_EQ(c.subgraphViews, page->subgraphSide().tab()->count());
        EXPECT_EQ(c.compoundViews, page->compoundSide().tab()->count());
    }
}

} // namespace

// Typing a name pattern over the sample subgraphs: the scroll bar and the
// index box follow the records shown, and the record the user was at stays
// current and in view when the pattern is cleared again.
TEST_F(KIVPageTest, NameFilterKeepsTheScrollBarAndTheCurrentRecord)
{
    window->resize(1200, 800);
    window->show();
    page->openCSRMLFile(HELP_DIR "/kiv_sample_csrml.xml");
    CSRMLContentView* view = page->currentSubgraphView();
    ChemGridView* grid = view->gridView();
    ScrollBarController* bar = view->scrollBarController();
    QSpinBox* box = view->navigationController()->spinBox();
    // The sample file holds 60 subgraphs.
    ASSERT_EQ(grid->sourceSize(), 60);
    grid->setCurrentIndex(8); // "Acyl Halide", hidden by the pattern

    QLineEdit* pattern = page->subgraphSide().patternFrame()->lineEdit();
    QTest::keyClicks(pattern, QStringLiteral("Hetero"));
    EXPECT_EQ(grid->sourceSize(), 2);
    // The current record is hidden by the pattern, so the current index moves to the first shown
    // record.
    EXPECT_EQ(grid->currentIndex(), 0);
    // The bar's maximum is the shown count minus one, 2 − 1 = 1. The box shows 1-based positions,
    // "1 / 2".
    EXPECT_EQ(bar->maximum(), 1);
    EXPECT_EQ(bar->pageStep(), grid->pageStep());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(box->text(), QStringLiteral("1 / 2"));
    EXPECT_EQ(grid->firstVisibleIndex(), 0);

    grid->setCurrentIndex(1); // "Heteroatom to Heteroatom", record 40
    pattern->selectAll();
    QTest::keyClick(pattern, Qt::Key_Backspace);
    EXPECT_EQ(grid->sourceSize(), 60);
    // Shown index 1 is record 40, which is index 39 once all 60 are shown. The bar value and the
    // "40 / 60" box follow it, and a non-empty cell rectangle shows it is in view.
    EXPECT_EQ(grid->currentIndex(), 39);
    EXPECT_EQ(bar->maximum(), 59);
    EXPECT_EQ(bar->value(), 39);
    EXPECT_EQ(box->text(), QStringLiteral("40 / 60"));
    EXPECT_FALSE(grid->cellRect(39).isEmpty());
}
