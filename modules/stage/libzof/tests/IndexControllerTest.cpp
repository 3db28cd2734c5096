/*
 * Tests four controllers that show and set a position in an index action: a slider, a scroll bar,
 * a spin box, and a navigation bar of step buttons with its own spin box. IndexModel builds an
 * index action inside a Content and answers each data request from a plain int field. Sent records
 * every position sent on the Trigger channel. Each test adds controllers to the model's content,
 * changes values with setData or with clicks, and compares what the widgets show and send. Every
 * controller is removed from the content before the model goes out of scope.
 */
#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Adapters/SlotAdapter.h>
#include <ZOF/Contents/Content.h>
#include <ZOF/Controllers/IndexNavigationController.h>
#include <ZOF/Controllers/ScrollBarController.h>
#include "Controllers/SliderController.h"
#include "Controllers/SpinBoxController.h"
#include "TestApplication.h"

#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

// An index action over a plain position with a range, answering requests
// and taking positions on channel 1.
struct IndexModel
{
    // By default the line step is 4 and the page step is 12.
    IndexModel(int count, int current, int line = 4, int page = 12)
        : count(count),
          current(current),
          line(line),
          page(page),
          action(QString::fromLatin1(ActionType::INDEX_ACTION), nullptr)
    {
        // The test application must exist before any widget or action is made.
        testApplication();
        action.setCategory(QString::fromLatin1(ActionCategory::NAVIGATION));
        answer(IndexChannel::Current, &this->current);
        answer(IndexChannel::Minimum, &minimum);
        answer(IndexChannel::Maximum, &maximum);
        answer(IndexChannel::SingleStep, &this->line);
        answer(IndexChannel::PageStep, &this->page);
        answer(IndexChannel::Count, &this->count);
        // The last position is count - 1, but never below 0, so an empty index has both minimum
        // and maximum at 0.
        maximum = std::max(0, count - 1);
        // Added only after all answer slots are in place.
        owner.addContentAction(&action);
    }

    // Answers a request by writing the model's field into the message. Trigger messages are
    // skipped, so only requests receive a value.
    struct Answer : SlotAdapter
    {
        explicit Answer(int* v) : value(v) { }
        const char* signal_signature() const override { return nullptr; }
        void decode(MessageBase& m) override
        {
            if (m.channel == Channel::Trigger)
                return;
            // The request carries an int reference, so writing through it hands the value back to
            // the asker.
            static_cast<Message<int&>&>(m).value = *value;
        }
        // Points at a field of the model, so a later change to that field is answered without
        // adding a new slot.
        int* value;
    };
    void answer(int channel, int* value) { action.addSlot(new Answer(value), channel); }

    // minimum stays 0 throughout; maximum is set in the constructor from count.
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
        // Reads every message it gets as an int by value; it is only ever added on the Trigger
        // channel.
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
        // The trace key is count * 100 + current, for example 1005 for count 10 at position 5.
        SCOPED_TRACE(c.count * 100 + c.current);
        IndexModel model(c.count, c.current);
        IndexNavigationController bar(nullptr);
        bar.setLocal(true);
        model.owner.addContentController(&bar);
        // The spin box counts from 1: position 5 of 10 shows "6 / 10", and an empty index shows "0
        // / 0".
        EXPECT_EQ(bar.spinBox()->text(), c.value);
        // With a count of 1 or 0 there is nowhere to move, so the spin box is off as well.
        EXPECT_EQ(bar.spinBox()->isEnabled(), c.spin);
        for (const char* name : {"First", "Page Backwards", "Line Backwards", "One Backwards"})
            EXPECT_EQ(bar.button(name)->isEnabled(), c.backwards) << name;
        for (const char* name : {"One Forwards", "Line Forwards", "Page Forwards", "Last"})
            EXPECT_EQ(bar.button(name)->isEnabled(), c.forwards) << name;
        // Removed before the model and the bar are destroyed at the end of the iteration.
        model.owner.eraseContentController(&bar);
    }
}

TEST(IndexNavigationController, SendsPositionsAsComputedAndTypedOnesFromZero)
{
    // Count 10, position 8, line step 4, page step 12; the maximum is 9.
    IndexModel model(10, 8, 4, 12);
    auto* sent = new Sent;
    model.action.addSlot(sent, Channel::Trigger);
    IndexNavigationController bar(nullptr);
    bar.setLocal(true);
    model.owner.addContentController(&bar);
    bar.button("Line Forwards")->click(); // 8 + 4, beyond the last
    bar.button("Page Backwards")->click(); // 8 - 12
    bar.button("Last")->click();
    bar.button("First")->click();
    // The spin box value is one-based, so 5 is sent as position 4.
    bar.spinBox()->setValue(5);
    // 12 and -4 show that steps are sent unclamped. Every step starts from 8 because Answer
    // ignores Trigger, so the model never moves.
    EXPECT_EQ(sent->positions, (std::vector<int>{12, -4, 9, 0, 4}));

    // An announced position moves the bar without sending anything back.
    model.action.setData(3, IndexChannel::Current);
    EXPECT_EQ(bar.spinBox()->text(), "4 / 10");
    // Still five: moving the spin box to an announced position sends nothing back.
    EXPECT_EQ(sent->positions.size(), 5u);
    model.owner.eraseContentController(&bar);
}

TEST(ScrollBarController, AutoHideFollowsTheRange)
{
    IndexModel model(10, 2);
    ScrollBarController bar(nullptr);
    bar.setLocal(true);
    model.owner.addContentController(&bar);
    // The position 2 is shown as is, with maximum count - 1 = 9 and the model's page step of 12.
    EXPECT_EQ(bar.value(), 2);
    EXPECT_EQ(bar.maximum(), 9);
    EXPECT_EQ(bar.pageStep(), 12);
    // With auto-hide on, the bar hides when there is nothing to scroll.
    bar.setAutoHide(true);
    EXPECT_FALSE(bar.isHidden());
    // Minimum 9 equals maximum 9, a single position, so the bar hides; raising the maximum to 20
    // shows it again.
    model.action.setData(9, IndexChannel::Minimum);
    EXPECT_TRUE(bar.isHidden());
    model.action.setData(20, IndexChannel::Maximum);
    EXPECT_FALSE(bar.isHidden());

    // Without actions the bar keeps what it showed; a slider goes to 0.
    SliderController slider(nullptr);
    slider.setLocal(true);
    model.owner.addContentController(&slider);
    EXPECT_EQ(slider.maximum(), 9);
    // An empty set stands for no actions at all.
    std::set<Action*> none;
    bar.updateActions(none);
    slider.updateActions(none);
    // The scroll bar keeps the last maximum it was told, 20.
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
    model.action.addSlot(sent, Channel::Trigger);
    SpinBoxController spin(nullptr);
    spin.setLocal(true);
    model.owner.addContentController(&spin);
    // Position 0 of 10 is shown as "1 / 10".
    EXPECT_EQ(spin.text(), "1 / 10");
    spin.setValue(5);
    // The typed 5 is sent as position 4.
    EXPECT_EQ(sent->positions, std::vector<int>{4});
    model.owner.eraseContentController(&spin);
}

namespace {

// What the four index controllers show of one index action.
struct Shown
{
    int sliderValue, sliderMinimum, sliderMaximum, sliderLine, sliderPage;
    int scrollValue, scrollMinimum, scrollMaximum, scrollLine, scrollPage;
    QString spinText;
    int spinMinimum, spinMaximum;
    QString barText;
    int barMinimum, barMaximum;
    bool barForwards;
    std::vector<int> barSteps; // what "Line Forwards" and "Page Forwards" send

    // std::tie compares every field in one expression, and operator<< below prints the whole state
    // when the comparison fails.
    bool operator==(const Shown& o) const
    {
        return std::tie(sliderValue, sliderMinimum, sliderMaximum, sliderLine, sliderPage,
                   scrollValue, scrollMinimum, scrollMaximum, scrollLine, scrollPage, spinText,
                   spinMinimum, spinMaximum, barText, barMinimum, barMaximum, barForwards,
                   barSteps) ==
            std::tie(o.sliderValue, o.sliderMinimum, o.sliderMaximum, o.sliderLine, o.sliderPage,
                o.scrollValue, o.scrollMinimum, o.scrollMaximum, o.scrollLine, o.scrollPage,
                o.spinText, o.spinMinimum, o.spinMaximum, o.barText, o.barMinimum, o.barMaximum,
                o.barForwards, o.barSteps);
    }
};

// Lets gtest print a Shown in a failure message.
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    out << "slider " << s.sliderValue << " [" << s.sliderMinimum << "," << s.sliderMaximum
        << "] steps " << s.sliderLine << "/" << s.sliderPage << "; scroll " << s.scrollValue << " ["
        << s.scrollMinimum << "," << s.scrollMaximum << "] steps " << s.scrollLine << "/"
        << s.scrollPage << "; spin \"" << s.spinText.toStdString() << "\" [" << s.spinMinimum << ","
        << s.spinMaximum << "]; bar \"" << s.barText.toStdString() << "\" [" << s.barMinimum << ","
        << s.barMaximum << "] forwards " << s.barForwards << " sends";
    for (int p : s.barSteps)
        out << " " << p;
    return out;
}

} // namespace

// Every index channel that the action announces reaches each of the four
// index controllers, and each shows it in its own way. The position lies
// beyond the widgets' default range (0 to 99), so a controller that sets the
// position only before the range shows it cut.
TEST(IndexControllers, EveryIndexChannelReachesEveryController)
{
    // Count 200, position 150, line step 4, page step 12. Slider and scroll bar show 150 in
    // 0..199. Both spin boxes show "151 / 200" in 1..200. The bar's steps send 150 + 4 = 154 and
    // 150 + 12 = 162. A new count changes only the number after the slash.
    const Shown start = {150, 0, 199, 4, 12, 150, 0, 199, 4, 12, "151 / 200", 1, 200, "151 / 200",
        1, 200, true, {154, 162}};
    const struct
    {
        const char* name;
        int channel, value;
        std::function<void(Shown&)> change;
    } cases[] = {
        {"current", IndexChannel::Current, 170,
            [](Shown& s) {
                // Moving to 170 shifts the steps to 174 and 182.
                s.sliderValue = s.scrollValue = 170;
                s.spinText = s.barText = "171 / 200";
                s.barSteps = {174, 182};
            }},
        {"minimum", IndexChannel::Minimum, 3,
            [](Shown& s) {
                // Spin boxes add one, so minimum 3 shows as 4.
                s.sliderMinimum = s.scrollMinimum = 3;
                s.spinMinimum = s.barMinimum = 4;
            }},
        {"maximum", IndexChannel::Maximum, 150,
            [](Shown& s) {
                // A maximum of 150 equals the position, so the forward buttons turn off and their
                // clicks send nothing.
                s.sliderMaximum = s.scrollMaximum = 150;
                s.spinMaximum = s.barMaximum = 151;
                s.barForwards = false;
                s.barSteps = {}; // the forward buttons are off
            }},
        {"line step", IndexChannel::SingleStep, 3,
            [](Shown& s) {
                // A line step of 3 sends 153, while the page step still sends 162.
                s.sliderLine = s.scrollLine = 3;
                s.barSteps = {153, 162};
            }},
        {"page step", IndexChannel::PageStep, 7,
            [](Shown& s) {
                // A page step of 7 sends 157, while the line step still sends 154.
                s.sliderPage = s.scrollPage = 7;
                s.barSteps = {154, 157};
            }},
        {"count", IndexChannel::Count, 300, [](Shown& s) { s.spinText = s.barText = "151 / 300"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model and fresh controllers for each case, so no case sees another's changes.
        IndexModel model(200, 150, 4, 12);
        SliderController slider(nullptr);
        ScrollBarController scroll(nullptr);
        SpinBoxController spin(nullptr);
        IndexNavigationController bar(nullptr);
        std::vector<Controller*> controllers = {&slider, &scroll, &spin, &bar};
        for (Controller* controller : controllers) {
            controller->setLocal(true);
            model.owner.addContentController(controller);
        }
        auto* sent = new Sent; // the action owns it
        model.action.addSlot(sent, Channel::Trigger);
        // Clicks both forward steps on every read, so barSteps holds what they send at that
        // moment. The clicks do not move the model, which ignores Trigger.
        auto shown = [&] {
            sent->positions.clear();
            bar.button("Line Forwards")->click();
            bar.button("Page Forwards")->click();
            Shown s = {slider.value(), slider.minimum(), slider.maximum(), slider.singleStep(),
                slider.pageStep(), scroll.value(), scroll.minimum(), scroll.maximum(),
                scroll.singleStep(), scroll.pageStep(), spin.text(), spin.minimum(), spin.maximum(),
                bar.spinBox()->text(), bar.spinBox()->minimum(), bar.spinBox()->maximum(),
                bar.button("One Forwards")->isEnabled(), sent->positions};
            return s;
        };
        // ASSERT stops the case when the starting state is already wrong, since the comparison
        // after the change would then mean nothing.
        ASSERT_EQ(shown(), start);
        // Only one channel changes; every other field must stay as it was in start.
        model.action.setData(c.value, c.channel);
        Shown expected = start;
        c.change(expected);
        EXPECT_EQ(shown(), expected);
        // Removed before the locals are destroyed at the end of the iteration.
        for (Controller* controller : controllers)
            model.owner.eraseContentController(controller);
    }
}
