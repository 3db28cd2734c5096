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
