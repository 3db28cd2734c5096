#include "Action.h"
#include "ActionVocabulary.h"
#include "Adapters/Message.h"
#include "Adapters/MessageChannels.h"
#include "Adapters/SlotAdapter.h"
#include "Contents/Content.h"
#include "Controllers/IndexNavigationController.h"
#include "Controllers/ScrollBarController.h"
#include "Controllers/SliderController.h"
#include "Controllers/SpinBoxController.h"
#include "TestApplication.h"

#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// An index action over a plain position with a range, answering requests
// and taking positions on channel 1.
struct IndexModel
{
    IndexModel(int count, int current, int line = 4, int page = 12)
        : count(count),
          current(current),
          line(line),
          page(page),
          action(QString::fromLatin1(ActionType::INDEX_ACTION), nullptr)
    {
        testApplication();
        action.setCategory(QString::fromLatin1(ActionCategory::NAVIGATION));
        answer(IndexChannel::CURRENT, &this->current);
        answer(IndexChannel::MINIMUM, &minimum);
        answer(IndexChannel::MAXIMUM, &maximum);
        answer(IndexChannel::SINGLE_STEP, &this->line);
        answer(IndexChannel::PAGE_STEP, &this->page);
        answer(IndexChannel::COUNT, &this->count);
        maximum = std::max(0, count - 1);
        owner.addContentAction(&action);
    }

    struct Answer : SlotAdapter
    {
        explicit Answer(int* v) : value(v) { }
        const char* signal_signature() const override { return nullptr; }
        void decode(MessageBase& m) override
        {
            if (m.channel == Channel::TRIGGER)
                return;
            static_cast<Message<int&>&>(m).value = *value;
        }
        int* value;
    };
    void answer(int channel, int* value) { action.addSlot(new Answer(value), channel); }

    int count, current, minimum = 0, maximum = 0, line, page;
    Content owner;
    Action action;
};

// Records the positions a controller sends on channel 1.
struct Sent : SlotAdapter
{
    const char* signal_signature() const override { return nullptr; }
    void decode(MessageBase& m) override
    {
        positions.push_back(static_cast<Message<int>&>(m).value);
    }
    std::vector<int> positions;
};

} // namespace

TEST(IndexNavigationController, ButtonsFollowThePositionAtTheEnds)
{
    struct Case
    {
        int count, current;
        QString value; // spin box text
        bool backwards, forwards, spin;
    } const cases[] = {
        {10, 0, "1 / 10", false, true, true},
        {10, 5, "6 / 10", true, true, true},
        {10, 9, "10 / 10", true, false, true},
        {1, 0, "1 / 1", false, false, false},
        {0, 0, "0 / 0", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count * 100 + c.current);
        IndexModel model(c.count, c.current);
        IndexNavigationController bar(nullptr);
        bar.setLocal(true);
        model.owner.addContentController(&bar);
        EXPECT_EQ(bar.spinBox()->text(), c.value);
        EXPECT_EQ(bar.spinBox()->isEnabled(), c.spin);
        for (const char* name : {"First", "Page Backwards", "Line Backwards", "One Backwards"})
            EXPECT_EQ(bar.button(name)->isEnabled(), c.backwards) << name;
        for (const char* name : {"One Forwards", "Line Forwards", "Page Forwards", "Last"})
            EXPECT_EQ(bar.button(name)->isEnabled(), c.forwards) << name;
        model.owner.eraseContentController(&bar);
    }
}

TEST(IndexNavigationController, SendsPositionsAsComputedAndTypedOnesFromZero)
{
    IndexModel model(10, 8, 4, 12);
    auto* sent = new Sent;
    model.action.addSlot(sent, Channel::TRIGGER);
    IndexNavigationController bar(nullptr);
    bar.setLocal(true);
    model.owner.addContentController(&bar);
    bar.button("Line Forwards")->click(); // 8 + 4, beyond the last
    bar.button("Page Backwards")->click(); // 8 - 12
    bar.button("Last")->click();
    bar.button("First")->click();
    bar.spinBox()->setValue(5);
    EXPECT_EQ(sent->positions, (std::vector<int>{12, -4, 9, 0, 4}));

    // An announced position moves the bar without sending anything back.
    model.action.setData(3, IndexChannel::CURRENT);
    EXPECT_EQ(bar.spinBox()->text(), "4 / 10");
    EXPECT_EQ(sent->positions.size(), 5u);
    model.owner.eraseContentController(&bar);
}

TEST(ScrollBarController, AutoHideFollowsTheRange)
{
    IndexModel model(10, 2);
    ScrollBarController bar(nullptr);
    bar.setLocal(true);
    model.owner.addContentController(&bar);
    EXPECT_EQ(bar.value(), 2);
    EXPECT_EQ(bar.maximum(), 9);
    EXPECT_EQ(bar.pageStep(), 12);
    bar.setAutoHide(true);
    EXPECT_FALSE(bar.isHidden());
    model.action.setData(9, IndexChannel::MINIMUM);
    EXPECT_TRUE(bar.isHidden());
    model.action.setData(20, IndexChannel::MAXIMUM);
    EXPECT_FALSE(bar.isHidden());

    // Without actions the bar keeps what it showed; a slider goes to 0.
    SliderController slider(nullptr);
    slider.setLocal(true);
    model.owner.addContentController(&slider);
    EXPECT_EQ(slider.maximum(), 9);
    std::set<Action*> none;
    bar.updateActions(none);
    slider.updateActions(none);
    EXPECT_EQ(bar.maximum(), 20);
    EXPECT_EQ(slider.maximum(), 0);
    EXPECT_EQ(slider.value(), 0);
    model.owner.eraseContentController(&bar);
    model.owner.eraseContentController(&slider);
}

TEST(SpinBoxController, ShowsFromOneAndSendsFromZero)
{
    IndexModel model(10, 0);
    auto* sent = new Sent;
    model.action.addSlot(sent, Channel::TRIGGER);
    SpinBoxController spin(nullptr);
    spin.setLocal(true);
    model.owner.addContentController(&spin);
    EXPECT_EQ(spin.text(), "1 / 10");
    spin.setValue(5);
    EXPECT_EQ(sent->positions, std::vector<int>{4});
    model.owner.eraseContentController(&spin);
}
