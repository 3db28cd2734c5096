#include "GridSelection.h"

#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <set>

namespace {

Talvo::SharedSource drugs()
{
    Talvo::SharedSource source(new Talvo::Source);
    source->append(QFile::encodeName(QString(FIXTURE_DIR) + "/drugs.sdf").toStdString());
    return source;
}

std::set<int> selectedIn(const GridSelection& selection)
{
    std::set<int> selected;
    for (int position = 0; position < selection.size(); ++position)
        if (selection.isSelected(position))
            selected.insert(position);
    return selected;
}

} // namespace

// One sequence of clicks and steps with Shift and Control, each row on what
// the rows before it left.
TEST(GridSelection, ClicksAndStepsFollowOneSetOfRules)
{
    using Gesture = GridSelection::Gesture;
    struct Case
    {
        Gesture gesture;
        bool shift, control;
        int position;
        bool written;
        std::set<int> selected;
        int anchor;
    } const cases[] = {
        {Gesture::Click, false, false, 1, true, {1}, 1},
        {Gesture::Click, false, true, 3, true, {1, 3}, 3},
        {Gesture::Click, false, true, 3, true, {1}, 3},
        {Gesture::Click, true, false, 5, true, {3, 4, 5}, 3},
        {Gesture::Click, true, true, 0, true, {0, 1, 2, 3, 4, 5}, 3},
        {Gesture::Step, false, true, 9, false, {0, 1, 2, 3, 4, 5}, 3},
        {Gesture::Step, true, false, 1, true, {1, 2, 3}, 3},
        {Gesture::Step, false, false, 7, true, {7}, 7},
        {Gesture::Step, true, true, 12, false, {7}, 7},
        {Gesture::Step, true, false, 10, true, {7, 8, 9, 10}, 7},
        {Gesture::Click, false, false, 19, true, {19}, 19},
    };
    GridSelection selection;
    selection.setSource(drugs());
    selection.follow(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gesture == Gesture::Click ? "click" : "step") +
            (c.shift ? " shift" : "") + (c.control ? " control" : "") + " at " +
            std::to_string(c.position));
        const GridSelection::Rule rule = GridSelection::ruleFor(c.gesture, c.shift, c.control);
        EXPECT_EQ(selection.apply(rule, c.position), c.written);
        EXPECT_EQ(selectedIn(selection), c.selected);
        EXPECT_EQ(selection.anchor(), c.anchor);
    }
    selection.selectAll();
    EXPECT_EQ(selectedIn(selection).size(), 20u);

    // Without a source nothing is written.
    GridSelection none;
    EXPECT_FALSE(none.apply(GridSelection::Rule::Only, 0));
    EXPECT_FALSE(none.isSelected(0));
}

// The record made current stays current across filters: while one hides it
// the next shown record is current, else the last.
TEST(GridSelection, TheCurrentRecordOutlivesTheFilters)
{
    const Talvo::SharedSource source = drugs();
    GridSelection selection;
    selection.setSource(source);
    selection.follow(20);
    struct Case
    {
        int makeCurrent; // -1: keep the current record
        std::vector<Talvo::URId> shown;
        int position;
        bool moved;
    } const cases[] = {
        {30, {}, 19, false}, // brought within the records
        {13, {2, 13, 17}, 1, true},
        {-1, {}, 13, true},
        {-1, {2, 5, 17}, 2, true},
        {-1, {0, 1, 2, 3, 4}, 4, true},
        {-1, {13}, 0, true},
        {-1, {}, 13, true},
    };
    for (const Case& c : cases) {
        if (c.makeCurrent >= 0)
            selection.setCurrent(c.makeCurrent);
        if (c.shown.empty())
            source->clearFilteredView();
        else
            source->setFilteredView(c.shown);
        EXPECT_EQ(selection.follow(int(source->size())), c.moved) << c.makeCurrent;
        EXPECT_EQ(selection.current(), c.position) << c.makeCurrent;
    }
}

// The anchor is a record: it follows its record through filters and
// sorting as the current record does, a range from an anchor the filter
// hides starts from the current record, and every range stays within the
// records shown. Each row filters (or not), then clicks or steps as the
// view does (the rule first, then the position becomes current), on what
// the rows before it left. Selected records and the anchor are record ids.
TEST(GridSelection, TheAnchorFollowsItsRecordThroughFilters)
{
    using Gesture = GridSelection::Gesture;
    const std::vector<Talvo::URId> keep{}, all{9999};
    struct Case
    {
        const char* what;
        std::vector<Talvo::URId> shown; // keep: as it is; all: no filter
        bool follow; // false: the filter changed, the grid did not look yet
        Gesture gesture;
        bool shift, control;
        int position;
        std::set<Talvo::URId> selected;
        Talvo::URId anchor;
    } const cases[] = {
        {"click", all, true, Gesture::Click, false, false, 5, {5}, 5},
        {"records 0-3 filtered away", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
            true, Gesture::Click, true, false, 3, {5, 6, 7}, 5},
        {"anchor and current hidden", {0, 1, 2, 3}, true, Gesture::Click, true, false, 1, {1, 2, 3},
            3},
        {"filter cleared", all, true, Gesture::Click, true, false, 10, {3, 4, 5, 6, 7, 8, 9, 10},
            3},
        {"sorted", {10, 9, 8, 3, 2, 1}, true, Gesture::Click, true, false, 5, {1, 2, 3}, 3},
        {"control adds a range", {10, 9, 8, 3, 2, 1}, true, Gesture::Click, true, true, 1,
            {1, 2, 3, 8, 9}, 3},
        {"shift step from the current record", {12, 13, 14, 15}, true, Gesture::Step, true, false,
            2, {12, 13, 14}, 12},
        {"beyond the records shown", keep, true, Gesture::Click, true, false, 9, {12, 13, 14, 15},
            12},
        {"toggle beyond them", keep, true, Gesture::Click, false, true, 40, {12, 13, 14}, 15},
        {"filter not yet followed", {0, 1}, false, Gesture::Click, true, false, 3, {1}, 1},
    };
    const Talvo::SharedSource source = drugs();
    GridSelection selection;
    selection.setSource(source);
    selection.follow(20);
    auto selectedRecords = [&] {
        std::set<Talvo::URId> selected;
        void* key = Talvo::Source::getDataKey("SELECTED");
        for (Talvo::URId id = 0; id < source->base_size(); ++id)
            if (source->hasDataByURId(id, key) && source->getDataByURId(id, key).toBool())
                selected.insert(id);
        return selected;
    };
    auto anchorRecord = [&] {
        Talvo::URId id = 0;
        EXPECT_TRUE(source->convertIndexToURId(unsigned(selection.anchor()), id));
        return id;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.shown == all)
            source->clearFilteredView();
        else if (c.shown != keep)
            source->setFilteredView(c.shown);
        if (c.follow)
            selection.follow(int(source->size()));
        const GridSelection::Rule rule = GridSelection::ruleFor(c.gesture, c.shift, c.control);
        EXPECT_TRUE(selection.apply(rule, c.position));
        selection.setCurrent(c.position);
        EXPECT_EQ(selectedRecords(), c.selected);
        EXPECT_EQ(anchorRecord(), c.anchor);
    }

    // A new source forgets the anchor: a range starts from the current
    // record. With nothing shown nothing is written.
    const Talvo::SharedSource fresh = drugs();
    selection.setSource(fresh);
    selection.follow(int(fresh->size()));
    EXPECT_TRUE(selection.apply(GridSelection::Rule::Range, 4));
    EXPECT_EQ(selectedIn(selection), (std::set<int>{0, 1, 2, 3, 4}));
    fresh->setFilteredView({});
    selection.follow(int(fresh->size()));
    EXPECT_FALSE(selection.apply(GridSelection::Rule::Range, 2));
}

// Ctrl+A selects the records shown; those a filter hides keep their state.
TEST(GridSelection, SelectAllTakesOnlyTheRecordsShown)
{
    const Talvo::SharedSource source = drugs();
    GridSelection selection;
    selection.setSource(source);
    source->setFilteredView({2, 5, 17});
    selection.follow(int(source->size()));
    selection.selectAll();
    std::set<Talvo::URId> selected;
    source->clearFilteredView();
    selection.follow(int(source->size()));
    for (const int position : selectedIn(selection))
        selected.insert(Talvo::URId(position));
    EXPECT_EQ(selected, (std::set<Talvo::URId>{2, 5, 17}));
    selection.selectAll();
    EXPECT_EQ(selectedIn(selection).size(), source->base_size());
}
